// How a level of each mode starts: unlock toasts, the daily move limit, the pet and bonus
// draws, the mode without a board, unreadable lines, and the challenge watches.
#include <gtest/gtest.h>

#include "game/PopMsg/PopMsgSystem.h"
#include "game/Service/CountDownService.h"
#include "game/Service/ILocalizationService.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// Expected texts go through the same localization service as the game, so the tests compare by key
// and do not depend on the wording of a language.
std::string Text(const char* key) { return MainServiceLocator::I().GetService<ILocalizationService>()->GetText(key); }

// Gives the text the toast view holds at the moment, which remains the last one shown. A missing
// view or text object counts as an empty string, so callers need no null checks.
std::string ToastText() {
    Zembra::PopMsg::PopMsg* view = PopMsgSystem::I().GetPopMsg();
    return view && view->text.Get() ? view->text->GetText() : std::string();
}

TEST(LevelStart, UnlockToastsAtLevelsTenAndElevenShowOnceAndWaitForTheGameScreen) {
    struct Case {
        int level;
        bool dcBefore, dogBefore;
        const char* toast; // the last toast shown, "" for none
        bool dcAfter, dogAfter;
    };
    // The fourth row is a player who reaches level 11 with neither flag set: both unlocks are
    // recorded in one start, and the pet toast is the one left on the view because it comes last.
    // Rows 9 and 12 check the levels on either side, where nothing is shown and the flags stay as
    // they were.
    const Case cases[] = {
        {9, false, false, "", false, false},
        {10, false, false, "dc_unlocked", true, false},
        {11, true, false, "dog_unlocked", true, true},
        {11, false, false, "dog_unlocked", true, true},
        {12, true, true, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        vw::test::TempDir save;
        GameWorld world(save.Path());
        world.User().Level = c.level;
        world.User().DCUnlocked = c.dcBefore;
        world.User().dogUnlocked = c.dogBefore;
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(2);
        EXPECT_EQ(ToastText(), *c.toast ? Text(c.toast) : std::string());
        EXPECT_EQ(world.User().DCUnlocked, c.dcAfter);
        EXPECT_EQ(world.User().dogUnlocked, c.dogAfter);
    }
}

TEST(LevelStart, AnUnlockToastQueuedUnderAPopUpShowsWhenTheGameScreenIsCurrentAgain) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Cover();
    // Confirms that another screen really is current; otherwise the missing toast below would
    // prove nothing about waiting.
    ASSERT_NE(Vortan::UI::UIManager::I()->CurrentAbstractUIPanel(), nullptr);
    world.User().Level = 10;
    world.Game->StartLevel(GameMode::Normal);
    // Two seconds is well beyond the 0.6 s that suffices once the screen is uncovered, so the
    // toast is held back and not merely slow.
    world.Run(2.0f);
    EXPECT_NE(ToastText(), Text("dc_unlocked")) << "not while another screen is current";
    world.Uncover();
    world.Run(0.6f);
    EXPECT_EQ(ToastText(), Text("dc_unlocked"));
    // Starting level 10 again shows nothing new: the flag is set.
    PopMsgSystem::I().Show("-");
    world.Game->StartLevel(GameMode::Normal);
    world.Run(0.6f);
    EXPECT_EQ(ToastText(), "-");
}

TEST(LevelStart, DailyMoveLimitIsMinimumStepsPlusTwoUnlessASnapshotBringsItsOwn) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.StartDaily(kTwoPours, 8, kTwoPoursHint);
    // Eight minimum steps plus two give a limit of 10, and the time follows from that limit: 3 *
    // 10 - 20 = 10 seconds.
    EXPECT_EQ(world.Game->MaxMove(), 10);
    EXPECT_EQ(world.Game->MoveLeft(), 10);
    EXPECT_EQ(world.Game->TimeLeft(), 3 * 10 - 20);
    EXPECT_EQ(world.Count("OnDailyStart IFirebaseService"), 1);

    // The values differ on purpose from what a fresh start computes: 13 against a limit of 10, and
    // 42 seconds against 10. A start that ignored the snapshot and calculated its own would fail
    // on both.
    DailyChallengeSave snapshot;
    snapshot.level = 1;
    snapshot.ids = kTwoPours;
    snapshot.moves = {Move(0, 1, 1, false)};
    snapshot.maxMove = 13;
    snapshot.timeLeft = 42;
    snapshot.revived = true;
    snapshot.unlockedHint = true;
    world.Game->SaveHandler().DailyChallengeSave() = snapshot;
    world.Game->StartLevel(GameMode::DailyChallenge);
    world.Frames(1);
    EXPECT_EQ(world.Game->MaxMove(), 13);
    // Moves left are worked out from the restored stack, 13 less the one move in it, as the
    // snapshot is given no such number here.
    EXPECT_EQ(world.Game->MoveLeft(), 12) << "the limit less the restored move";
    EXPECT_EQ(world.Game->TimeLeft(), 42);
    EXPECT_TRUE(world.Game->Revived());
    EXPECT_TRUE(world.Game->UnlockedHint());
}

TEST(LevelStart, PetLevelLineByTheLevelOfTheDay) {
    struct Case {
        int dogLevel, dayOfYear, line;
    };
    // The rows fit three blocks of 366 lines, one for each pet level of the day, with the line
    // inside a block being the day modulo 366, plus one. Level 2 on day 71 gives 366 + 72 = 438.
    // Level 4 falls into the first block again, and level 6 on day 366 wraps to the first line of
    // the third block, 732 + 1 = 733.
    for (const Case& c : {Case{1, 71, 72}, Case{2, 71, 438}, Case{3, 71, 804}, Case{4, 365, 366},
                          Case{6, 366, 733}}) {
        SCOPED_TRACE("pet level " + std::to_string(c.dogLevel) + ", day " + std::to_string(c.dayOfYear));
        EXPECT_EQ(GameManager::DogLevelLine(c.dogLevel, c.dayOfYear), c.line);
    }
    // The third pet level of the day hides every colour but the top ones.
    vw::test::TempDir save;
    GameWorld world(save.Path());
    // Level 3 is a third level of the day and hides colours. Level 4 follows at once in the same
    // world to show that the flag is reset and does not leak into the next start.
    for (int level : {3, 4}) {
        world.User().dogLevel = level;
        world.Game->StartLevel(GameMode::DogLevel);
        world.Frames(1);
        EXPECT_EQ(world.Board->RevealLevel, level % 3 == 0) << "pet level " << level;
        EXPECT_GT(world.Board->PipeCount(), 0);
    }
}

TEST(LevelStart, BonusRunDrawsFromAlternateHalvesAndKeepsItsOwnFiveUndos) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Levels->Give("LevelData/BonusLevelData/BonusLevelData", TwoPourBonusLines(), true);
    // The bought stock is 2 and the run's is 5, so a reading from the wrong one is noticed at
    // once.
    world.User().Undo = 2;
    world.User().bonusLevelTime = 60;
    world.Game->StartLevel(GameMode::BonusLevel);
    world.Frames(1);
    EXPECT_EQ(world.Game->UndoStock(), 5) << "the run's own undos";
    EXPECT_EQ(world.User().Undo, 2) << "the bought stock is untouched";
    EXPECT_EQ(world.Game->TimeLeft(), 60);
    for (int passed = 0; passed < 6; ++passed) {
        world.User().bonusLevelPassLevelCount = passed;
        world.Game->StartLevel(true, false);
        const int drawn = world.Data->LevelData().minSteps;
        if (passed % 2 == 0)
            EXPECT_TRUE(drawn >= 1 && drawn <= 10) << drawn;
        else
            EXPECT_TRUE(drawn >= 11 && drawn <= 20) << drawn;
    }
    // An undo taken in the run must lower the run's own count from 5 to 4 and leave the player's 2
    // alone; one shared counter would fail one of the two checks.
    EXPECT_TRUE(world.Game->TakeUndo());
    EXPECT_EQ(world.Game->UndoStock(), 4);
    EXPECT_EQ(world.User().Undo, 2);
    // Back in a normal level the player's own stock shows again.
    world.Game->StartLevel(GameMode::Normal);
    EXPECT_EQ(world.Game->UndoStock(), 2);
}

TEST(LevelStart, ANewLevelModeStartLeavesTheBoardAndStillResetsCountersAndSkip) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Game->StartLevel(GameMode::Normal);
    world.Frames(1);
    const std::vector<int> board = world.Board->PipesToIntArr();
    // Lets the level counter grow, and the ASSERT after it makes sure it did, so that the later
    // zero is a reset and not a value that never moved.
    world.Run(1.0f);
    ASSERT_GT(world.Game->levelStartCounter(), 0.5f);
    const int skips = world.UI->SkipChecks;
    world.Game->StartLevel(GameMode::NewLevel);
    EXPECT_EQ(world.Board->PipesToIntArr(), board);
    EXPECT_EQ(world.Game->levelStartCounter(), 0.0f);
    EXPECT_EQ(world.Game->levelPauseCounter(), 0.0f);
    // Counted from the value just before the start, because the earlier normal start may have made
    // checks of its own.
    EXPECT_EQ(world.UI->SkipChecks, skips + 1);
}

TEST(LevelStart, AnUnreadableLineFallsBackAndTheBoardIsLaidOutWhole) {
    vw::test::TempDir save;
    GameWorld world(save.Path(), [](GameWorld& w) {
        // The second normal line cannot be parsed as a level, while the first is good. Both level
        // files are given through the setup callback, before the test's first start.
        w.Levels->Give("LevelData/NormalLevelData/NormalLevelData",
                       {LevelLine(kTwoPours, 2, kTwoPoursHint), "not a level"}, true);
        w.Levels->Give("LevelData/DogLevelData/DogLevelData", {LevelLine(kTwoPours, 2, kTwoPoursHint)}, true);
    });
    eng::LogCapture log;
    world.User().Level = 2;
    world.Game->StartLevel(GameMode::Normal);
    world.Frames(1);
    EXPECT_TRUE(log.Contains("Normal level 2 could not be read", eng::LogLevel::Error));
    EXPECT_EQ(world.Board->PipesToIntArr(), kTwoPours) << "the fallback level, laid out";
    // Falling back changes just the board: the player's level number stays 2 and is not rewritten
    // to match the substitute.
    EXPECT_EQ(world.User().Level, 2);

    // Cleared so that the error from the normal level cannot satisfy the pet level's check, which
    // searches for a shorter text that both messages contain.
    log.Clear();
    world.User().dogLevel = 1; // reads far beyond the one line the file has
    world.Game->StartLevel(GameMode::DogLevel);
    world.Frames(1);
    EXPECT_TRUE(log.Contains("could not be read", eng::LogLevel::Error));
    EXPECT_EQ(world.Board->PipesToIntArr(), kTwoPours) << "line 1 of the pet file";
}

TEST(LevelStart, AChallengeStartRemovesWatchesLeftFromBefore) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    // A timeLimit of 0 means no limit, for a scene and for a whole challenge alike. The first
    // challenge uses 0 at both levels, the second sets 30 for its scene and 90 for itself.
    nlohmann::json scene = {{"ids", kTwoPours}, {"minSteps", 2}, {"hintPath", kTwoPoursHint}, {"timeLimit", 0}};
    nlohmann::json timedScene = scene;
    timedScene["timeLimit"] = 30;
    world.Levels->Give("LevelData/ChallengeLevelData/ChallengeLevelData",
                       {nlohmann::json{{"levelCount", 2}, {"timeLimit", 0}, {"levelDataList", {scene, scene}}}.dump(),
                        nlohmann::json{{"levelCount", 1}, {"timeLimit", 90}, {"levelDataList", {timedScene}}}.dump()},
                       false);
    auto* watches = MainServiceLocator::I().GetService<ICountDownService>();
    // Stands in for watches left by an earlier challenge, under the same two names the game uses.
    // If a start did not remove them, their 5 seconds would run out in a level that has no time
    // limit.
    watches->CreateCountDownWatch(5, [] {}, "ChallengeLevelScene");
    watches->CreateCountDownWatch(5, [] {}, "ChallengeLevel");
    world.User().challengeLevel = 1;
    world.Game->StartLevel(GameMode::ChallengeLevel);
    EXPECT_FALSE(watches->IsCountDownExist("ChallengeLevelScene")) << "a scene without a limit keeps no old watch";
    EXPECT_FALSE(watches->IsCountDownExist("ChallengeLevel")) << "a level without a limit keeps no old watch";
    EXPECT_EQ(world.Game->ChallengeSceneNum(), 1);

    world.User().challengeLevel = 2;
    world.Game->StartLevel(GameMode::ChallengeLevel);
    // Read straight after the start with no frame run in between, so both watches must still show
    // their full limits.
    EXPECT_EQ(watches->GetLeftTimeInSecond("ChallengeLevel"), 90);
    EXPECT_EQ(watches->GetLeftTimeInSecond("ChallengeLevelScene"), 30);
}

} // namespace
