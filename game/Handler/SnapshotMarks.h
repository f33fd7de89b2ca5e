#pragma once
// The hidden marks of a resumed new-level board: the level file marks the units of its
// starting board, and a unit stops being hidden once it has stood on top of its tube. The
// snapshot keeps the board and its moves, so the marks it had are the file's marks carried
// through those moves.
#include <optional>
#include <vector>

#include "game/Data/Move.h"

namespace SnapshotMarks {

// The per-slot marks (four slots a tube, top slot first, 1 hidden) of `savedIds`, found by
// replaying `oldestFirst` on the file's board `fileIds` with its marks `fileMarks`. None when
// the moves do not lead from the one board to the other (the file changed, a move is out of
// range): the caller keeps the file's marks then.
std::optional<std::vector<int>> Replay(const std::vector<int>& fileIds, const std::vector<int>& fileMarks,
                                       const std::vector<Move>& oldestFirst, const std::vector<int>& savedIds);

} // namespace SnapshotMarks
