#pragma once
// The unfinished-level snapshot: one record per mode (normal, daily challenge, pet, special),
// written when the game is saved mid-level and restored when a level of that mode starts and
// the record belongs to it. Owned by the game service; the data service keeps the stored copies.
#include <vector>

#include "game/Handler/LevelSaves.h"
#include "game/Service/GameMode.h"

class IDataService;
class IGameService;
namespace Vortan::VFramework {
class IServiceLocator;
}

class SaveHandler {
public:
    // The services default to the main locator's.
    SaveHandler();
    SaveHandler(IDataService* data, IGameService* game);

    ::NormalSave& NormalSave() { return m_Normal; }
    ::DailyChallengeSave& DailyChallengeSave() { return m_Daily; }
    ::DogLevelSave& DogLevelSave() { return m_Dog; }
    ::SpecialLevelSave& specialLevelSave() { return m_Special; }

    // Reads the four records through the data service.
    void ReadAll();
    // Takes and writes the snapshot of the current mode while its level is being played.
    void Save();
    // Restores the current mode's snapshot into the level record and the game service; true
    // when something was restored.
    bool Load();
    // A new record for the mode (key -1), written at once so a relaunch cannot resume it.
    void Clear(::GameMode mode);

    // True when every group of `levelMaxVolume` consecutive ids holds one value.
    static bool GameFinished(const std::vector<int>& ids, int levelMaxVolume);

    Vortan::VFramework::IServiceLocator& GetLocator();

private:
    IDataService* m_Data = nullptr;
    IGameService* m_Game = nullptr;
    ::NormalSave m_Normal;
    ::DailyChallengeSave m_Daily;
    ::DogLevelSave m_Dog;
    ::SpecialLevelSave m_Special;
};
