#pragma once
// One puzzle position for the solver: four slots per tube, bottom first (slot 4t + k is tube t,
// layer k), 0 = empty; within a tube the filled slots always come first. A plain value, copied
// freely by the search; equal slot arrays make equal states.
#include <cstddef>
#include <string>
#include <vector>

namespace AStar::Zembra {

class GameState {
public:
    static constexpr int perNum = 4;

    GameState() = default;
    explicit GameState(int pipeNums) : state(static_cast<size_t>(pipeNums) * perNum, 0) {}

    int PipeNums() const { return static_cast<int>(state.size()) / perNum; }
    const std::vector<int>& State() const { return state; }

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
    bool operator==(const GameState& other) const { return state == other.state; }

private:
    // Index of the highest filled slot of tube t, or -1 when it is empty.
    int TopIndex(int t) const;

    std::vector<int> state;
};

} // namespace AStar::Zembra

template <>
struct std::hash<AStar::Zembra::GameState> {
    size_t operator()(const AStar::Zembra::GameState& s) const { return s.Hash(); }
};
