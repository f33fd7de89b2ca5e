#pragma once
// The packer's test of a normal-style level line before it ships: whole tubes of four, colours
// of the palette with four units each, a real minSteps, and a hint path that plays to a win
// under the board's pour rule without naming a tube the level does not have. Static only.
#include <string>
#include <vector>

class LevelCheck {
public:
    static constexpr int PaletteSize = 12;

    struct Result {
        bool Ok = false;
        std::string Reason;
        explicit operator bool() const { return Ok; }
    };

    static Result Check(const std::vector<int>& ids, int minSteps, const std::vector<int>& hintPath);
    // Plays the pairs on the ids (top first) as a player would: the target is empty or shows
    // the source's top colour and has room; as much of the top run moves as fits; a completed
    // tube is never lifted. Ok when every tube ends empty or full of one colour.
    static Result Replay(const std::vector<int>& ids, const std::vector<int>& hintPath);
};
