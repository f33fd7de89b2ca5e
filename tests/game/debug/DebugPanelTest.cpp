// The debug panel driven headless: each button's action through the window's own operations,
// the level counters inside their files, the coins without a shop, the save-file deleter, and
// one GUI pass with a scripted GUI for the area, the toggle and the button sizes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ImmediateGui.h"
#include "game/Debug/DebugCtrl.h"
#include "game/Debug/ZembraDebugCtrl.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/InGame/BoardGameService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IExperimentService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/startup/StartupFixture.h"
#include "tests/support/StartServices.h"

namespace {

// The game service the panel talks to, keeping what it was asked.
class RecordingGame : public BoardGameService {
public:
    // None of the overrides calls its base, so no real level starts or ends and the counters move
    // only through the panel. The mode is stored because the panel reads it to pick a counter, and
    // it is logged as its number, as in "StartLevel(4)".
    void StartLevel(::GameMode mode) override {
        Mode = mode;
        Calls.push_back("StartLevel(" + std::to_string(static_cast<int>(mode)) + ")");
    }
    // Both flags are written out, which keeps this overload apart from the one taking a mode in
    // the recorded calls.
    void StartLevel(bool restart, bool hintRestart) override {
        Calls.push_back(std::string("StartLevel(") + (restart ? "true" : "false") + ", " +
                        (hintRestart ? "true" : "false") + ")");
    }
    void LevelWin() override { Calls.push_back("LevelWin"); }
    void GameRestart(bool hintRestart) override {
        Calls.push_back(std::string("GameRestart(") + (hintRestart ? "true" : "false") + ")");
    }
    std::vector<std::string> Calls;
};

// A GUI that clicks the buttons named in Clicks and keeps what was drawn.
class ScriptedGui : public eng::ImmediateGui {
public:
    void BeginArea(float x, float y, float w, float h) override { Areas.push_back({x, y, w, h}); }
    void EndArea() override {}
    void BeginHorizontal() override {}
    void EndHorizontal() override {}
    // Notes the button as label, size and font, for example "Debug 120x80@25", with fractions cut
    // off. It reports a click on each pass for as long as the label is in Clicks, so a test must
    // change the set between passes.
    bool Button(std::string_view text, float width, float height, float fontSize) override {
        Drawn.push_back(std::string(text) + " " + std::to_string(static_cast<int>(width)) + "x" +
                        std::to_string(static_cast<int>(height)) + "@" + std::to_string(static_cast<int>(fontSize)));
        return Clicks.count(std::string(text)) > 0;
    }
    // Handing the text back unchanged means that nobody typed anything.
    std::string TextField(std::string_view text, float, float, float) override { return std::string(text); }
    // A fixed width of 540 gives the area test its expected half of 270.
    float ScreenWidth() const override { return 540; }
    float ScreenHeight() const override { return 960; }

    std::set<std::string> Clicks;
    std::vector<std::string> Drawn;
    std::vector<std::vector<float>> Areas;
};

// Runs the real services with the game service swapped for the recorder and the debug window open.
// The three pointers are borrowed: the service locator and the debug window code own the objects,
// so they must not be used once TearDown has begun.
class DebugPanel : public startup::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The replacement has to be registered before the services start, since the factory is
        // what creates the recorder and fills in game.
        MainServiceLocator::Provide<IGameService>(14, "GameManager", [this] {
            auto service = std::make_shared<RecordingGame>();
            // The raw pointer is taken before the shared one is handed over; it stays good while
            // the locator keeps the service.
            game = service.get();
            return service;
        });
        ASSERT_TRUE(vw::test::StartServices(*engine));
        data = MainServiceLocator::I().GetService<IDataService>();
        window = DebugCtrl::Show<ZembraDebugCtrl>();
        // Show gives null when a window is already open, so this also catches a window left over
        // from an earlier test.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The window is closed and one more frame run while the engine still exists; the base
        // TearDown comes last.
        DebugCtrl::Hide();
        engine->RunFrames(1);
        StartupFixture::TearDown();
    }

    RecordingGame* game = nullptr;
    IDataService* data = nullptr;
    ZembraDebugCtrl* window = nullptr;
};

TEST_F(DebugPanel, LevelButtonsMoveTheCountersOfTheModeInsideTheirFilesAndRestart) {
    // None marks the modes whose level the buttons cannot move; for those the test expects a
    // restart and no changed counter.
    enum class Counter { Normal, Daily, Dog, Special, Test, None };
    // Each row gives the mode, its counter, the value before, the step and the value after. 7 - 10
    // would be -3 and stops at 1, and 45 + 10 would be 55 and stops at 50, the last test level.
    struct Case {
        GameMode Mode;
        Counter Which;
        int Before, Delta, After;
    } cases[] = {
        {GameMode::Normal, Counter::Normal, 1, -1, 1},
        {GameMode::Normal, Counter::Normal, 7, -10, 1},
        {GameMode::Normal, Counter::Normal, 5, 10, 15},
        {GameMode::Normal, Counter::Normal, 1000, 1, 1001}, // past the file, normal levels wrap
        {GameMode::TestLevel, Counter::Test, 45, 10, 50},
        {GameMode::TestLevel, Counter::Test, 50, 1, 50},
        {GameMode::TestLevel, Counter::Test, 1, -1, 1},
        {GameMode::TestLevel, Counter::Test, 5, -10, 1},
        {GameMode::DailyChallenge, Counter::Daily, 366, 1, 366},
        {GameMode::DailyChallenge, Counter::Daily, 360, 10, 366},
        {GameMode::DailyChallenge, Counter::Daily, 1, -1, 1},
        {GameMode::DogLevel, Counter::Dog, 1098, 1, 1098},
        {GameMode::DogLevel, Counter::Dog, 1090, 10, 1098},
        {GameMode::DogLevel, Counter::Dog, 3, -10, 1},
        {GameMode::SpecialLevel, Counter::Special, 2, -10, 1},
        {GameMode::SpecialLevel, Counter::Special, 169, 1, 170}, // special levels wrap too
        {GameMode::BonusLevel, Counter::None, 0, 1, 0},
        {GameMode::NewLevel, Counter::None, 0, 10, 0},
        {GameMode::ChallengeLevel, Counter::None, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Mode)) + ": " + std::to_string(c.Before) + " + " +
                     std::to_string(c.Delta));
        UserData& user = data->UserData();
        // All five counters start at 3, so a step that lands on the wrong one shows up as a value
        // other than 3.
        user.Level = user.dogLevel = user.specialLevel = 3;
        data->DailyChallengeData().DayOfYear = 3;
        game->Test = 3;
        int* counter = nullptr;
        switch (c.Which) {
        case Counter::Normal: counter = &user.Level; break;
        case Counter::Daily: counter = &data->DailyChallengeData().DayOfYear; break;
        case Counter::Dog: counter = &user.dogLevel; break;
        case Counter::Special: counter = &user.specialLevel; break;
        case Counter::Test: counter = &game->Test; break;
        case Counter::None: break;
        }
        // The starting value goes in after the reset to 3, which would otherwise overwrite it.
        if (counter)
            *counter = c.Before;
        game->Mode = c.Mode;
        // The recorder lives through the whole loop, so calls from the previous case are dropped
        // first.
        game->Calls.clear();
        window->ChangeLevel(c.Delta);
        if (counter) {
            EXPECT_EQ(*counter, c.After);
        }
        // The other counters stay where they were.
        for (int* other : {&user.Level, &user.dogLevel, &user.specialLevel, &data->DailyChallengeData().DayOfYear,
                           &game->Test})
            if (other != counter) {
                // With Counter::None the pointer is null and matches none of them, so all five are
                // checked.
                EXPECT_EQ(*other, 3);
            }
        // The level is started again even when the counter was already at its limit or the mode
        // has none.
        EXPECT_EQ(game->Calls, (std::vector<std::string>{"StartLevel(false, false)"}));
    }
}

TEST_F(DebugPanel, CoinsWithTheShopNeverLoadedGoOntoThePlayersRecord) {
    // The comparison is with the starting amount, so the test does not depend on how many coins a
    // new player has. Two presses of 1000 make 2000.
    const int before = data->UserData().Coins;
    eng::LogCapture log;
    window->AddMoney();
    window->AddMoney();
    EXPECT_EQ(data->UserData().Coins, before + 2000);
    EXPECT_EQ(Vortan::UI::UIManager::I()->CurrentAbstractUIPanel(), nullptr) << "no screen was opened";
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(DebugPanel, PropsWinModesAndExperimentGroups) {
    UserData& user = data->UserData();
    // These are copies on purpose: user refers to the live record, which AddTools changes.
    const int addPipe = user.AddPipe, tap = user.Tap, undo = user.Undo;
    window->AddTools();
    EXPECT_EQ(user.AddPipe, addPipe + 99);
    EXPECT_EQ(user.Tap, tap + 99);
    EXPECT_EQ(user.Undo, undo + 99);

    user.dogFinished = true;
    window->ResetDog();
    EXPECT_FALSE(user.dogFinished);

    window->WinGame();
    window->EnterBonusLevel();
    window->EnterTestLevel();
    // One list checks both the calls and their order: the win, then mode 4 for the bonus level and
    // mode 5 for the test level.
    EXPECT_EQ(game->Calls, (std::vector<std::string>{"LevelWin", "StartLevel(4)", "StartLevel(5)"}));
    EXPECT_EQ(game->Mode, GameMode::TestLevel);

    auto* experiments = MainServiceLocator::I().GetService<IExperimentService>();
    for (ExperimentGroup group : {ExperimentGroup::A, ExperimentGroup::B, ExperimentGroup::S}) {
        game->Calls.clear();
        window->ChangeNewLevelGroup(group);
        // Starting from None, which is not among the groups tried, makes the comparison fail if
        // the experiment never runs the callback.
        ExperimentGroup now = ExperimentGroup::None;
        experiments->DoExperiment<NewLevelExperiment>([&](NewLevelExperiment& e) { now = e.group; });
        EXPECT_EQ(now, group);
        EXPECT_EQ(game->Calls, (std::vector<std::string>{"GameRestart(true)"}));
    }
}

TEST_F(DebugPanel, UnlockAllSkinsOpensTheShopAndThePaletteColours) {
    window->UnlockAllSkins();
    ShopData& shop = data->ShopData();
    for (const auto* skins : {&shop.pipeSkinDatas, &shop.spPipeSkinDatas})
        for (const auto& entry : *skins)
            EXPECT_TRUE(entry.second.unlocked) << entry.first;
    for (const auto* backgrounds : {&shop.backgroundDatas, &shop.spBackgroundDatas})
        for (const auto& entry : *backgrounds)
            EXPECT_TRUE(entry.second.unlocked) << entry.first;
    const auto& challenges = data->ChallengeLevelProgressData().challengeLevelProgressList;
    // Counts how many colours of each kind were met. Without the two checks at the end, the loop
    // would also pass on a shop that has no such colours.
    int ad = 0, challenge = 0;
    for (const auto& palette : shop.paletteColorDataDic) {
        for (const auto& color : palette.second.paletteColorList) {
            using Type = Data::ItemData::PaletteColorUnlockType;
            if (color.unlockType == Type::AD) {
                // The panel fills the advertisement count up to what the colour requires, so the
                // unlock agrees with the stored count.
                EXPECT_EQ(color.adFinish, color.adRequire);
                ++ad;
            } else if (color.unlockType == Type::Challenge) {
                // Challenge levels are numbered from 1 and the list from 0, so level 1 is item 0.
                // All levels a colour lists must be finished, not just one.
                for (int level : color.challengeRequire)
                    EXPECT_TRUE(challenges.at(static_cast<size_t>(level - 1)).isFinished) << level;
                ++challenge;
            }
        }
    }
    EXPECT_GT(ad, 0);
    EXPECT_GT(challenge, 0);
}

TEST_F(DebugPanel, HardChallengeButtonsFinishTheFirstSpecialLevels) {
    auto& list = data->SpecialLevelProgressData().specialLevelProgresses;
    // The argument is a count: 36 finishes items 0 to 35, and item 36 is the first left alone.
    window->FinishSpecialLevels(36);
    EXPECT_TRUE(list[35].isFinished);
    EXPECT_FALSE(list[36].isFinished);
    // The larger count goes on from the first call and ends at item 69.
    window->FinishSpecialLevels(70);
    EXPECT_TRUE(list[69].isFinished);
    EXPECT_FALSE(list[70].isFinished);
}

TEST_F(DebugPanel, OneWindowWhoseToggleOpensTheColumnOnTheLeftHalf) {
    EXPECT_EQ(DebugCtrl::Show<ZembraDebugCtrl>(), nullptr) << "a second Show does nothing";
    EXPECT_EQ(DebugCtrl::instance(), window);
    std::vector<bool> told;
    // The listener writes into a local vector, so the window has to go before the test ends; the
    // Hide below sees to that, and the one in TearDown then finds no window.
    window->onShowChange = [&](bool show) { told.push_back(show); };

    ScriptedGui gui;
    window->OnGUI(gui);
    EXPECT_EQ(gui.Drawn, (std::vector<std::string>{"Debug 120x80@25"})) << "closed: the toggle only";
    ASSERT_EQ(gui.Areas.size(), 1u);
    // The area starts at the top left corner and takes half of the 540 width and the full height
    // of 960.
    EXPECT_EQ(gui.Areas[0], (std::vector<float>{0, 0, 270, 960}));

    gui.Clicks = {"Debug"};
    window->OnGUI(gui); // opens; the column shows from the next pass
    EXPECT_TRUE(window->isShow);
    // The new set also drops "Debug"; if it stayed, the next pass would click the toggle again.
    gui.Clicks = {"+1000金币"};
    gui.Drawn.clear();
    const int coins = data->UserData().Coins;
    window->OnGUI(gui);
    EXPECT_EQ(data->UserData().Coins, coins + 1000);
    // The toggle at index 0 and 18 buttons of the column make 19, so the indexes below start
    // counting after the toggle. The size is asserted first because they would otherwise read past
    // the end.
    ASSERT_EQ(gui.Drawn.size(), 19u);
    EXPECT_EQ(gui.Drawn[1], "+1关 80x80@25");
    EXPECT_EQ(gui.Drawn[5], "+1000金币 160x80@25");
    EXPECT_EQ(gui.Drawn[18], "困难挑战全开 200x80@25");
    // Two passes have run since the listener was set and changed nothing after the opening, so it
    // was told once.
    EXPECT_EQ(told, (std::vector<bool>{true}));
    // Going away while open tells the listener that the column closed.
    DebugCtrl::Hide();
    EXPECT_EQ(DebugCtrl::instance(), nullptr);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DebugPanel, TheSaveFileDeleterRemovesEveryRecordAndSnapshotFile) {
    const std::filesystem::path saves = temp.Path() / "saves";
    ASSERT_TRUE(data->SaveOnFocusData());
    // The records come from a real save, but the snapshots are written by hand, as no level is
    // played here. Their content does not matter, since they are found by name or ending.
    for (const char* snapshot : {"NormalSave", "DailyChallengeSave", "DogLevelSave", "SpecialLevelSave"})
        std::ofstream(saves / (std::string(snapshot) + ".es3")) << "{}";
    std::ofstream(saves / "Other.txt") << "kept";
    // Counts the .es3 files on disk, adding each comparison as 0 or 1. It checks the deleter
    // independently of the number that the deleter returns.
    auto saveFiles = [&] {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(saves))
            n += entry.path().extension() == ".es3";
        return n;
    };
    ASSERT_EQ(saveFiles(), 13) << "nine records and four snapshots";
    EXPECT_EQ(ZembraDebugCtrl::DeleteAllFiles(saves), 13);
    EXPECT_EQ(saveFiles(), 0);
    // A file with another ending in the same folder must survive, so the folder cannot simply be
    // emptied.
    EXPECT_TRUE(std::filesystem::exists(saves / "Other.txt"));
    EXPECT_EQ(ZembraDebugCtrl::DeleteAllFiles(saves), 0) << "nothing left, nothing counted";
}

} // namespace
