#pragma once
// The game's cheat window: level counters of the current mode up and down (then the level
// restarts), coins and props, win or save the level, reset the pet, unlock the shop and the
// palette colours, enter a special, bonus or test level, switch the new-level experiment's group
// and finish the hard special levels. Each button's action is a public operation, so tests drive
// them without a GUI. The level counters stay inside their files' lines.
#include <filesystem>
#include <string>

#include "game/Debug/DebugCtrl.h"
#include "game/Experiment/ExperimentGroup.h"
#include "game/Service/ICanGetLocator.h"

class IDataService;
class IGameService;
class IDogService;
class IExperimentService;

class ZembraDebugCtrl : public DebugCtrl, public Vortan::VFramework::ICanGetLocator {
public:
    static inline const std::string output = "Assets/Debug/Output";
    static inline const std::string input = "Assets/Debug/Input";

    // Lines of the level files whose counters the window moves.
    static constexpr int DailyChallengeDays = 366;
    static constexpr int DogLevels = 1098;
    static constexpr int TestLevels = 50;

    Vortan::VFramework::IServiceLocator& GetLocator() override;

    // ---- The buttons' actions ----
    // The current mode's counter moved by `delta` inside its file, then the level restarts.
    void ChangeLevel(int delta);
    void AddMoney();
    void WinGame();
    void SaveLevel();
    void ResetDog();
    void AddTools();
    void EnterSpecialLevel();
    void UnlockAllSkins();
    void EnterBonusLevel();
    void EnterTestLevel();
    void ChangeNewLevelGroup(ExperimentGroup group);
    // isFinished on the first `count` special levels.
    void FinishSpecialLevels(int count);

    // Removes the save file of every persisted record and of the four unfinished-level
    // snapshots from `folder`; nothing calls it. Returns how many files went.
    static int DeleteAllFiles(const std::filesystem::path& folder);

    // A counter moved by `delta` and kept inside 1..last (last 0: no upper end).
    static int MoveCounter(int value, int delta, int last);

protected:
    void Awake() override;
    void OnShow(eng::ImmediateGui& gui) override;
    // Just below the game screen's top-left buttons (settings, back), when the screen exists.
    float AreaTop(const eng::ImmediateGui& gui) const override;

private:
    IDataService* dataService = nullptr;
    IGameService* gameService = nullptr;
    IDogService* dogService = nullptr;
    IExperimentService* experimentService = nullptr;
};
