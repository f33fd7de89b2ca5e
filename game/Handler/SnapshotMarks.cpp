/*
 * Works out which units of a resumed board are still hidden by turning flat slot lists into
 * stacks, pouring the recorded moves over them and flattening the result again. Replay loads the
 * file's board and marks through Tubes, applies the moves oldest first, then compares each slot
 * with the saved ids while it writes the marks. Malformed input or a mismatch gives an empty
 * optional, so a caller never gets half-filled marks.
 */
#include "game/Handler/SnapshotMarks.h"

#include <algorithm>

namespace SnapshotMarks {

namespace {

struct Unit {
    int id;
    bool hidden;
};
using Tube = std::vector<Unit>; // bottom unit first

constexpr size_t Slots = 4;

std::vector<Tube> Tubes(const std::vector<int>& ids, const std::vector<int>* marks) {
    std::vector<Tube> tubes(ids.size() / Slots);
    for (size_t t = 0; t < tubes.size(); ++t) {
        for (size_t s = Slots; s-- > 0;) {
            const size_t i = t * Slots + s;
            // Slots are stored top first, so the walk from slot 3 down to 0 pushes the bottom unit
            // first: ids 0, 0, 5, 7 become the stack 7, 5. A mark list shorter than the ids counts
            // as unmarked past its end.
            if (ids[i] != 0)
                tubes[t].push_back({ids[i], marks && i < marks->size() && (*marks)[i] == 1});
        }
        if (!tubes[t].empty())
            tubes[t].back().hidden = false; // the top unit is always seen
    }
    return tubes;
}

} // namespace

std::optional<std::vector<int>> Replay(const std::vector<int>& fileIds, const std::vector<int>& fileMarks,
                                       const std::vector<Move>& oldestFirst, const std::vector<int>& savedIds) {
    if (fileIds.size() % Slots != 0 || savedIds.size() % Slots != 0 || savedIds.size() < fileIds.size())
        return std::nullopt;
    std::vector<Tube> tubes = Tubes(fileIds, &fileMarks);
    // The extra tube of the prop starts empty, with nothing hidden.
    tubes.resize(savedIds.size() / Slots);
    for (const Move& m : oldestFirst) {
        const size_t n = tubes.size();
        if (m.from < 0 || m.to < 0 || static_cast<size_t>(m.from) >= n || static_cast<size_t>(m.to) >= n ||
            m.from == m.to || m.count <= 0)
            return std::nullopt;
        Tube& from = tubes[static_cast<size_t>(m.from)];
        Tube& to = tubes[static_cast<size_t>(m.to)];
        if (static_cast<size_t>(m.count) > from.size())
            return std::nullopt;
        // A tap pours from the bottom; either way what arrives lands on top, seen.
        auto first = m.tap ? from.begin() : from.end() - m.count;
        // The check above rejects a move onto its own tube, so growing `to` cannot invalidate
        // iterators into `from`.
        for (auto it = first; it != first + m.count; ++it)
            to.push_back({it->id, false});
        from.erase(first, first + m.count);
        if (!from.empty())
            from.back().hidden = false;
    }
    if (Tubes(savedIds, nullptr).size() != tubes.size())
        return std::nullopt;
    std::vector<int> marks(savedIds.size(), 0);
    for (size_t t = 0; t < tubes.size(); ++t) {
        const Tube& tube = tubes[t];
        // Tube height is checked only here, after the last move; without it the subtraction below
        // would wrap.
        if (tube.size() > Slots)
            return std::nullopt;
        const size_t empty = Slots - tube.size();
        for (size_t s = 0; s < Slots; ++s) {
            const size_t i = t * Slots + s;
            // With two units `empty` is 2: slots 0 and 1 give 0, slot 2 reads tube[1], the top,
            // and slot 3 reads tube[0], the bottom.
            const int id = s < empty ? 0 : tube[Slots - 1 - s].id;
            if (id != savedIds[i])
                return std::nullopt; // the moves do not lead to the saved board
            marks[i] = s < empty ? 0 : (tube[Slots - 1 - s].hidden ? 1 : 0);
        }
    }
    return marks;
}

} // namespace SnapshotMarks
