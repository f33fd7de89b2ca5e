/*
 * Rebuilds or pads the progress list so that it has an entry for every special level.
 */
#include "game/Data/SpecialLevelProgressData.h"

void SpecialLevelProgressData::UpdateSpecialLevelProgresses(int currentLevel) {
    std::vector<SpecialLevelProgress> list(SpecialLevelNum);
    // Integer division: level 4 opens none, level 12 opens the first two.
    int open = currentLevel / 5;
    for (int i = 0; i < SpecialLevelNum; ++i) {
        list[i].isUnlocked = i < open;
        list[i].isFinished = i < static_cast<int>(specialLevelProgresses.size()) && specialLevelProgresses[i].isFinished;
    }
    // Replaced only now, since the loop still reads the old finished flags.
    specialLevelProgresses = std::move(list);
}

void SpecialLevelProgressData::PadToFixedLength() {
    if (static_cast<int>(specialLevelProgresses.size()) < SpecialLevelNum)
        specialLevelProgresses.resize(SpecialLevelNum);
}
