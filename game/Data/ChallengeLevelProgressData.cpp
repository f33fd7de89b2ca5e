/*
 * Rebuilds the challenge list from special-level progress: unlocks are worked out anew, while
 * finished flags carry over.
 */
#include "game/Data/ChallengeLevelProgressData.h"

namespace Data {

void ChallengeLevelProgressData::UpdateChallengeLevelProgressList(const SpecialLevelProgressData& data) {
    auto finished = [&data](int specialLevel) {
        // Special levels count from 1 and entries from 0; a level beyond the list counts as
        // unfinished.
        int index = specialLevel - 1;
        return index >= 0 && index < static_cast<int>(data.specialLevelProgresses.size()) &&
               data.specialLevelProgresses[index].isFinished;
    };
    std::vector<ChallengeLevelProgress> list(ChallengeLevelNum);
    for (int i = 0; i < ChallengeLevelNum; ++i) {
        int m = i + 1;
        // For m = 2 this asks for special levels 37 and 38, entries 36 and 37.
        list[i].isUnlocked = m == 1 || (finished(2 * m + 33) && finished(2 * m + 34));
        list[i].isFinished = i < static_cast<int>(challengeLevelProgressList.size()) && challengeLevelProgressList[i].isFinished;
    }
    challengeLevelProgressList = std::move(list);
}

void ChallengeLevelProgressData::PadToFixedLength() {
    // Only lengthens; a longer list is left alone here.
    if (static_cast<int>(challengeLevelProgressList.size()) < ChallengeLevelNum)
        challengeLevelProgressList.resize(ChallengeLevelNum);
}

} // namespace Data
