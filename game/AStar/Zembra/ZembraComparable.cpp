#include "game/AStar/Zembra/ZembraComparable.h"

namespace AStar::Zembra {

float ZembraComparable::Heuristic(const GameState& state) {
    const std::vector<int>& slots = state.State();
    const int tubes = state.PipeNums();
    const int per = GameState::perNum;
    int h = 0;
    int nonEmpty = 0;
    int distinctBottoms = 0;
    for (int t = 0; t < tubes; ++t) {
        const int* tube = slots.data() + t * per;
        if (tube[0] == 0)
            continue;
        ++nonEmpty;
        for (int k = 1; k < per && tube[k] != 0; ++k)
            if (tube[k] != tube[k - 1])
                ++h;
        if (tube[per - 1] != 0 && tube[0] == tube[1] && tube[1] == tube[2] && tube[2] == tube[3])
            --h;
        bool seen = false;
        for (int u = 0; u < t && !seen; ++u)
            seen = slots[static_cast<size_t>(u * per)] == tube[0];
        if (!seen)
            ++distinctBottoms;
    }
    // Summing (tubes with that bottom colour - 1) over the bottom colours is the same as this.
    h += nonEmpty - distinctBottoms;
    return static_cast<float>(h);
}

} // namespace AStar::Zembra
