#pragma once
// The hash of a puzzle position's slot values (FNV-1a), so equal slots hash alike; shared by the
// solvers' states.
#include <cstddef>
#include <vector>

namespace AStar::Main {

inline size_t SlotHash(const std::vector<int>& slots) {
    size_t h = 1469598103934665603ull;
    for (int v : slots) {
        h ^= static_cast<size_t>(static_cast<unsigned>(v));
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace AStar::Main
