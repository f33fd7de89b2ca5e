#include "game/AStar/Zembra/ZembraComparable.h"

#include <cstdint>

namespace AStar::Zembra {

float ZembraComparable::Heuristic(const GameState& state) {
    const int tubes = state.PipeNums();
    const int per = GameState::perNum;
    int h = 0;
    int nonEmpty = 0;
    int distinctBottoms = 0;
    // Bottom colours seen so far, one bit per colour id.
    uint64_t seen[(GameState::MaxColour + 64) / 64] = {};
    for (int t = 0; t < tubes; ++t) {
        const int first = t * per;
        const int bottom = state.Slot(first);
        if (bottom == 0)
            continue;
        ++nonEmpty;
        for (int k = 1; k < per && state.Slot(first + k) != 0; ++k)
            if (state.Slot(first + k) != state.Slot(first + k - 1))
                ++h;
        if (state.Slot(first + per - 1) == bottom && state.Slot(first + 1) == bottom && state.Slot(first + 2) == bottom)
            --h;
        uint64_t& word = seen[bottom / 64];
        const uint64_t bit = uint64_t{1} << (bottom % 64);
        if ((word & bit) == 0) {
            word |= bit;
            ++distinctBottoms;
        }
    }
    // Summing (tubes with that bottom colour - 1) over the bottom colours is the same as this.
    h += nonEmpty - distinctBottoms;
    return static_cast<float>(h);
}

} // namespace AStar::Zembra
