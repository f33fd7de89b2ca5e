#pragma once
// The snapshots of an unfinished level, one record per mode that has one. Each is stored in a
// save file named after its type, its fields under these names. `level` is the mode's key
// (the level number, or the day of year of the daily date); -1 in a new record matches nothing.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"
#include "game/Data/Move.h"

class NormalSave {
public:
    virtual ~NormalSave() = default;

    int level = -1;
    // The player's Undo stock when saved; kept in the file, never restored over the live stock.
    int undoCount = 0;
    // For each tube: (capacity - units) zeros, then each unit's colour id, top first.
    std::vector<int> ids;
    bool addPipeOrNot = false;
    bool useToolOrNot = false;
    // The undo stack, the most recent move first.
    std::vector<Move> moves;
    int addPipeCount = 0;
};

class DailyChallengeSave : public NormalSave {
public:
    bool unlockedHint = false;
    int timeLeft = 0;
    bool revived = false;
    int maxMove = 0;
};

class DogLevelSave : public NormalSave {};

class SpecialLevelSave : public NormalSave {
public:
    // The board's largest tube capacity; written for the record's sake, never read back.
    int levelMaxVolume = 4;
};

// Numbers are read through the checked reader (JsonField.h): a record holding a value that does
// not fit its field (ids: [1e300]) is unreadable and set aside, never cast.
VW_JSON_RECORD(NormalSave, level, undoCount, ids, addPipeOrNot, useToolOrNot, moves, addPipeCount)
VW_JSON_RECORD(DailyChallengeSave, level, undoCount, ids, addPipeOrNot, useToolOrNot, moves, addPipeCount, unlockedHint,
               timeLeft, revived, maxMove)
VW_JSON_RECORD(DogLevelSave, level, undoCount, ids, addPipeOrNot, useToolOrNot, moves, addPipeCount)
VW_JSON_RECORD(SpecialLevelSave, level, undoCount, ids, addPipeOrNot, useToolOrNot, moves, addPipeCount,
               levelMaxVolume)
