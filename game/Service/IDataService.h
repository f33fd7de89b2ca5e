#pragma once
// The data service: every persisted record (shared by reference, changed in place), the level
// being played and its readers, and the saves: on focus loss, and at the end of a frame that
// changed a record. The records are read once during
// start-up and live as long as the service.
#include <nlohmann/json.hpp>

#include "game/Data/ChallengeLevelData.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/DailyRefreshData.h"
#include "game/Data/LevelData.h"
#include "game/Data/SettingsData.h"
#include "game/Data/ShopData.h"
#include "game/Data/SpecialLevelProgressData.h"
#include "game/Data/SpecialLevelUIData.h"
#include "game/Data/DogPipeData.h"
#include "game/Data/SpecialPipeData.h"
#include "game/Data/UserAchieveSaveData.h"
#include "game/Data/UserData.h"
#include "game/Data/UserFirebaseData.h"
#include "game/Manager/DataServiceMono.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"
#include "game/Service/IServiceLocator.h"
#include "game/Service/LevelReadResult.h"

class IDataService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // The focus-reporting component; null when no scene runs (tools, plain tests).
    virtual ::DataServiceMono* DataServiceMono() = 0;
    virtual ::UserData& UserData() = 0;
    virtual ::SettingsData& SettingsData() = 0;
    virtual ::DailyChallengeData& DailyChallengeData() = 0;
    virtual ::ShopData& ShopData() = 0;
    virtual ::SpecialLevelProgressData& SpecialLevelProgressData() = 0;
    virtual Data::ChallengeLevelProgressData& ChallengeLevelProgressData() = 0;
    virtual UserAchieveSaveData& AchieveSaveData() = 0;
    virtual ::DailyRefreshData& DailyRefreshData() = 0;
    virtual ::UserFirebaseData& UserFirebaseData() = 0;
    // The level being played; an empty level before the first read.
    virtual ::LevelData& LevelData() = 0;
    virtual ::SpecialPipeData& SpecialPipeData() = 0;
    virtual ::DogPipeData& DogPipeData() = 0;
    virtual ::SpecialLevelUIData& SpecialLevelUIData() = 0;
    // The challenge level read last; null before the first.
    virtual Data::ChallengeLevelData* CurrentChallengeLevelData() = 0;

    // Each reader makes the level of that number the current one, or reports why not.
    virtual LevelReadResult ReadLevel(int level) = 0;
    virtual LevelReadResult ReadDailyChallengeLevel(int level) = 0;
    virtual LevelReadResult ReadDogLevel(int level) = 0;
    virtual LevelReadResult ReadSpecialLevel(int level) = 0;
    virtual LevelReadResult ReadBonusLevel(int level) = 0;
    virtual LevelReadResult ReadTestLevel(int level) = 0;
    virtual LevelReadResult ReadHardLevel(int level) = 0;
    virtual LevelReadResult ReadNewLevelA(int level) = 0;
    virtual LevelReadResult ReadNewLevelB(int level) = 0;
    virtual LevelReadResult ReadChallengeLevel(int level) = 0;
    virtual LevelReadResult ReadChallengeLevelScene(int sceneCount) = 0;

    // Writes the nine records (each on its own: one failed write does not stop the others)
    // with the snapshot that FocusSaveEvent asks for, as one commit. False when any write failed.
    virtual bool SaveOnFocusData() = 0;
    // Save the records at the end of this frame, once. Rarely needed: from the game's start on,
    // a frame that changed any record saves at its end by itself.
    virtual void RequestSave() = 0;
    virtual void CheckPaletteData() = 0;

    // A record by its type: read from "<Type>.es3" under the key "<Type>", or a new one.
    template <class T>
    T ReadData();
    // False (logged) when the write failed; a null record writes nothing.
    template <class T>
    bool SaveData(const T* data);

protected:
    virtual bool ReadJson(std::string_view typeName, nlohmann::json& out) = 0;
    virtual bool WriteJson(std::string_view typeName, const nlohmann::json& value) = 0;
    virtual void SetAsideUnreadable(std::string_view typeName, const std::string& why) = 0;
};

#include "game/Service/TypeName.h"

template <class T>
T IDataService::ReadData() {
    std::string_view name = Vortan::VFramework::ShortTypeName<T>();
    nlohmann::json json;
    if (!ReadJson(name, json))
        return T{};
    try {
        return json.get<T>();
    } catch (const std::exception& e) {
        SetAsideUnreadable(name, e.what());
        return T{};
    }
}

template <class T>
bool IDataService::SaveData(const T* data) {
    if (!data)
        return true;
    std::string_view name = Vortan::VFramework::ShortTypeName<T>();
    nlohmann::json json = *data;
    return WriteJson(name, json);
}
