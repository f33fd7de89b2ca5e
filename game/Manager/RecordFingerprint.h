#pragma once
// A 64-bit fingerprint of each persisted record, taken from its fields without building or
// encoding its JSON, so the data service can tell an unchanged record (and skip it) in time
// that does not grow with the record's size beyond a plain walk over its memory. Records of
// plain fields are taken byte for byte, so a field added to one is covered at once; the others
// list the fields their save writes (a test moves every stored field and sees the fingerprint
// move, so a field added to a save but not here fails it). Static.
#include <cstdint>

#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/DailyRefreshData.h"
#include "game/Data/SettingsData.h"
#include "game/Data/ShopData.h"
#include "game/Data/SpecialLevelProgressData.h"
#include "game/Data/UserAchieveSaveData.h"
#include "game/Data/UserData.h"
#include "game/Data/UserFirebaseData.h"

class RecordFingerprint {
public:
    static uint64_t Of(const UserData& record);
    static uint64_t Of(const SettingsData& record);
    static uint64_t Of(const ShopData& record);
    static uint64_t Of(const DailyChallengeData& record);
    static uint64_t Of(const UserAchieveSaveData& record);
    static uint64_t Of(const DailyRefreshData& record);
    static uint64_t Of(const SpecialLevelProgressData& record);
    static uint64_t Of(const Data::ChallengeLevelProgressData& record);
    static uint64_t Of(const UserFirebaseData& record);
};
