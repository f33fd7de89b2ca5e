#pragma once
// One puzzle position for the solver: four slots per tube, bottom first (slot 4t + k is tube t,
// layer k), 0 = empty; within a tube the filled slots always come first. A plain value of fixed
// size, copied freely by the search without touching the heap: a colour id is 1 to 255 and a
// position holds at most MaxPipes tubes. Equal slots make equal states.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace AStar::Zembra {

class GameState {
public:
    static constexpr int perNum = 4;
    static constexpr int MaxPipes = 32;
    static constexpr int MaxColour = 255;

    GameState() = default;
    // pipeNums empty tubes; more than MaxPipes is a programmer error.
    explicit GameState(int pipeNums);

    int PipeNums() const { return pipes; }
    // A copy of the slots, tube after tube.
    std::vector<int> State() const;
    // Slot 4t + k without bounds handling, for the search's inner loops.
    int Slot(int i) const { return state[static_cast<size_t>(i)]; }

    // Tube `index` takes waterState's first four entries, bottom first; missing entries are 0.
    void SetWater(int index, const std::vector<int>& waterState);
    // Empty slots from the top down to the first filled one; 4 for an empty tube.
    int EmptyNum(int t) const;
    // Length of the run of equal colour on top; 0 for an empty tube.
    int TopNum(int t) const;
    // True when either tube is empty or their top colours are equal.
    bool IsTopSame(int i, int j) const;
    // The slot value; k is held to at most 3 and t to the last tube.
    int WaterColor(int t, int k) const;
    // Moves the top num units of `from` into the lowest empty slots of `to`; checks no rule.
    void DoPour(int from, int to, int num);
    // The same pour when the caller already knows the filled slots of both tubes.
    void DoPour(int from, int fromFilled, int to, int toFilled, int num);
    GameState Copy() const { return *this; }
    // Every tube holds four equal slots: one colour to the brim, or nothing.
    bool IsFinished() const;
    void SwapPipe(int i, int j);

    // Per tube its four slots bottom first, "," between and ";" after: "1,1,2,0;0,0,0,0;".
    std::string ToString() const;
    // The slots in braces, one group per tube, written to the console.
    void LogState() const;
    std::string LogText() const;

    size_t Hash() const;
    bool operator==(const GameState& other) const;

private:
    // Index of the highest filled slot of tube t, or -1 when it is empty.
    int TopIndex(int t) const;
    uint8_t& At(int t, int k) { return state[static_cast<size_t>(t * perNum + k)]; }
    uint8_t At(int t, int k) const { return state[static_cast<size_t>(t * perNum + k)]; }

    // Slots past the last tube stay 0, so whole words can be hashed and compared.
    alignas(8) std::array<uint8_t, static_cast<size_t>(MaxPipes) * perNum> state{};
    int pipes = 0;
};

} // namespace AStar::Zembra

template <>
struct std::hash<AStar::Zembra::GameState> {
    size_t operator()(const AStar::Zembra::GameState& s) const { return s.Hash(); }
};
