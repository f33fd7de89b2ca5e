/*
 * Judges a level line by counting and by replay, with no search for a solution of its own. Check
 * runs the cheap tests on the ids, step count and path length, then hands the ids and path to
 * Replay for the verdict. Replay rebuilds the board as stacks and pours the hint pair by pair,
 * stopping at the first move the rules forbid. A failure carries its reason as text, which the
 * packer puts in its log.
 */
#include "tools/levelpack/LevelCheck.h"

#include <algorithm>
#include <map>

namespace {

constexpr int Slots = 4;

LevelCheck::Result Fail(std::string why) {
    return {false, std::move(why)};
}

// A tube as a stack, bottom first, for the replay.
using Tube = std::vector<int>;

// Counts equal units down from the top: the stack {1, 2, 2} gives 2.
int TopRun(const Tube& t) {
    if (t.empty())
        return 0;
    int n = 0;
    for (auto it = t.rbegin(); it != t.rend() && *it == t.back(); ++it)
        ++n;
    return n;
}

} // namespace

LevelCheck::Result LevelCheck::Replay(const std::vector<int>& ids, const std::vector<int>& hintPath) {
    if (ids.size() % Slots != 0)
        return Fail("ids do not fill whole tubes");
    if (hintPath.size() % 2 != 0)
        return Fail("hint path has an odd number of entries");
    const int tubes = static_cast<int>(ids.size()) / Slots;
    std::vector<Tube> board(static_cast<size_t>(tubes));
    std::map<int, int> totals;
    // The ids run top first and the stacks bottom first, so slots are read backwards: 0, 0, 1, 2
    // becomes {2, 1} with 1 on top.
    for (int t = 0; t < tubes; ++t)
        for (int k = Slots - 1; k >= 0; --k)
            if (int id = ids[static_cast<size_t>(t * Slots + k)]; id != 0) {
                board[static_cast<size_t>(t)].push_back(id);
                ++totals[id];
            }
    for (size_t m = 0; m < hintPath.size(); m += 2) {
        const std::string at = "move " + std::to_string(m / 2 + 1) + " (" + std::to_string(hintPath[m]) + "->" +
                               std::to_string(hintPath[m + 1]) + "): ";
        // The path counts tubes from 1, the board from 0.
        const int from = hintPath[m] - 1;
        const int to = hintPath[m + 1] - 1;
        if (from < 0 || from >= tubes || to < 0 || to >= tubes)
            return Fail(at + "names a tube the level does not have");
        if (from == to)
            return Fail(at + "pours a tube into itself");
        Tube& source = board[static_cast<size_t>(from)];
        Tube& target = board[static_cast<size_t>(to)];
        if (source.empty())
            return Fail(at + "the source is empty");
        // The total matters: a full tube of a colour with eight units on the board may still be
        // lifted.
        if (static_cast<int>(source.size()) == Slots && TopRun(source) == Slots && totals[source.back()] == Slots)
            return Fail(at + "the source is a completed tube");
        if (static_cast<int>(target.size()) >= Slots)
            return Fail(at + "the target is full");
        if (!target.empty() && target.back() != source.back())
            return Fail(at + "the target shows another colour");
        // A run of three over a target holding two units moves two and leaves one behind. The
        // tests above guarantee at least one unit moves.
        const int count = std::min(TopRun(source), Slots - static_cast<int>(target.size()));
        for (int k = 0; k < count; ++k) {
            target.push_back(source.back());
            source.pop_back();
        }
    }
    for (const Tube& t : board)
        if (!t.empty() && (static_cast<int>(t.size()) != Slots || TopRun(t) != Slots))
            return Fail("the hint path does not end in a win");
    return {true, {}};
}

LevelCheck::Result LevelCheck::Check(const std::vector<int>& ids, int minSteps, const std::vector<int>& hintPath) {
    // Empty ids are refused here because Replay would take a board without tubes as won.
    if (ids.empty() || ids.size() % Slots != 0)
        return Fail("ids do not fill whole tubes");
    std::map<int, int> totals;
    for (int id : ids) {
        if (id < 0 || id > PaletteSize)
            return Fail("colour id " + std::to_string(id) + " is outside the palette");
        if (id != 0)
            ++totals[id];
    }
    for (auto [id, count] : totals)
        if (count != Slots)
            return Fail("colour " + std::to_string(id) + " has " + std::to_string(count) + " units");
    // Within a tube the empty slots sit on top.
    for (size_t t = 0; t < ids.size(); t += Slots)
        for (int k = 1; k < Slots; ++k)
            if (ids[t + static_cast<size_t>(k)] == 0 && ids[t + static_cast<size_t>(k) - 1] != 0)
                return Fail("tube " + std::to_string(t / Slots + 1) + " has a gap below a unit");
    if (minSteps < 1)
        return Fail("minSteps " + std::to_string(minSteps) + " (unsolved, or solved already)");
    // Each pour is a from and to pair, so three steps need six entries.
    if (static_cast<int>(hintPath.size()) != 2 * minSteps)
        return Fail("hint path length does not match minSteps");
    return Replay(ids, hintPath);
}
