// How a level ends: the milestones and counters of a normal win, the replay's win without
// rewards, the daily move limit, the bonus run's wins, the challenge's last scene and the test
// levels' cap.
#include <gtest/gtest.h>

#include "game/UI/UIForms/ReviewUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

#include "game/Service/ICountDownService.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// A normal win raises User().Level, so the rows for 14 and 16 show that a milestone belongs to the
// level just won, not the one that follows: winning 14 sends nothing although the player then
// stands at 15. The level and mode are set directly without StartLevel, since LevelWin takes both
// from there. The whole Attributions list is compared, so a token sent twice or a stray one fails
// as surely as a missing one.
TEST(LevelEnd, AttributionMilestonesGoOutOnTheWinOfTheirLevelInAnyMode) {
    struct Case {
        int level;
        GameMode mode;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {14, GameMode::Normal, {}},
        {15, GameMode::Normal, {"k2pfwa"}},
        {16, GameMode::Normal, {}},
        {15, GameMode::DogLevel, {"k2pfwa"}},
        {15, GameMode::SpecialLevel, {"k2pfwa"}},
        {750, GameMode::NewLevel, {"z5cmet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " mode " + std::to_string(static_cast<int>(c.mode)));
        vw::test::TempDir save;
        GameWorld world(save.Path());
        world.User().Level = c.level;
        world.Game->GameMode() = c.mode;
        world.Game->LevelWin();
        EXPECT_EQ(world.Attributions, c.sent);
        if (c.mode == GameMode::Normal || c.mode == GameMode::NewLevel)
            EXPECT_EQ(world.Game->GameState(), GameStatus::Won);
        else // no end screen of the mode in this build: back on the normal level
            EXPECT_EQ(world.Game->GameMode(), GameMode::Normal);
    }
}

// The table crosses two independent rules. Praise follows the day's count after the win: 9 becomes
// 10 and gives the first praise, 19 becomes 20 and gives the second, while 1 and 11 give none. The
// bonus countdown is no plain decrement: at level 8 a 2 drops to 1 but a 3 stays 3, at level 7 a 2
// stays 2, and at level 9 a 0 goes on to -1, so it is not clamped at zero.
TEST(LevelEnd, ANormalWinCountsTheDayPraisesAndMovesTheBonusCountDown) {
    struct Case {
        int level, todayBefore, bonusBefore;
        const char* praise;
        int bonusAfter;
    };
    const Case cases[] = {
        {8, 9, 3, "SpeakPraise1 IDogService", 3},
        {8, 19, 2, "SpeakPraise2 IDogService", 1},
        {7, 0, 2, nullptr, 2},
        {9, 10, 0, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        vw::test::TempDir save;
        GameWorld world(save.Path());
        world.User().Level = c.level;
        world.User().todayFinishLevel = c.todayBefore;
        world.User().bonusLevelCountDown = c.bonusBefore;
        // Starts at 1 so that the 0 expected after the win shows a real change and not a default.
        world.User().rewardLevelCount = 1;
        world.Game->StartLevel(GameMode::Normal);
        // Dropped after the start, so that the counts below cover the win alone.
        world.Journal.clear();
        world.Game->LevelWin();
        EXPECT_EQ(world.User().todayFinishLevel, c.todayBefore + 1);
        EXPECT_EQ(world.User().bonusLevelCountDown, c.bonusAfter);
        EXPECT_EQ(world.User().rewardLevelCount, 0);
        EXPECT_EQ(world.User().Level, c.level + 1);
        // The two praises are summed to catch both being spoken on one win; the check that follows
        // then tells which of them it was.
        EXPECT_EQ(world.Count("SpeakPraise1 IDogService") + world.Count("SpeakPraise2 IDogService"), c.praise ? 1 : 0);
        if (c.praise) {
            EXPECT_EQ(world.Count(c.praise), 1);
        }
    }
}

TEST(LevelEnd, AtTheReviewLevelsThePromptOpensInPlaceOfTheEndScreen) {
    // The prompt needs its template to open at all. The end screen is deliberately left without
    // one: its "has no screen template" log line is how this test sees that the end screen was
    // asked for.
    ReviewUIForm::RegisterTemplate();
    for (int level : {5, 6, 42}) {
        SCOPED_TRACE(level);
        vw::test::TempDir save;
        GameWorld world(save.Path());
        eng::LogCapture log;
        world.User().Level = level;
        world.Game->StartLevel(GameMode::Normal);
        world.Game->LevelWin();
        world.Engine->RunFor(0.5f, 0.02f);
        // Of the three levels, 6 and 42 ask for a review and 5 does not, so 5 serves as the
        // control case where the end screen is requested straight away.
        const bool review = level != 5;
        EXPECT_EQ(world.User().todayReviewShowCount, review ? 1 : 0);
        auto* prompt = Vortan::UI::UIManager::I()->GetUI<ReviewUIForm>();
        // GetUI may give null at level 5, where no prompt was opened; the short circuit turns that
        // into "not shown" instead of a crash.
        EXPECT_EQ(prompt && prompt->IsShow(), review);
        EXPECT_EQ(log.Contains("EndScreenUIForm has no screen template"), !review) << "the prompt first";
        if (!review)
            continue;
        // Closing the prompt opens the end screen (absent from this build of the world).
        prompt->Cancel.Get()->Press();
        world.Engine->RunFor(0.2f, 0.02f);
        EXPECT_FALSE(prompt->IsShow());
        EXPECT_TRUE(log.Contains("EndScreenUIForm has no screen template"));
    }
}

TEST(LevelEnd, TheAnswerReplaysWinRewardsNothingAndRestartsTheLevelASecondLater) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.StartDaily();
    // The order matters: the overlay flag is set first, the restart with true puts the board back
    // to its opening state for the replay, and then the replay begins pouring.
    world.Game->IsHintShowing() = true;
    world.Game->GameRestart(true);
    world.Game->StartDcAutoPlay();
    world.Journal.clear();
    // An ASSERT, because the checks on rewards and on the later restart mean nothing if the replay
    // never reaches its win.
    ASSERT_TRUE(world.Engine->RunUntil([&] { return world.Game->GameState() == GameStatus::Won; }, 1200, kDt));
    EXPECT_EQ(world.Count("OnAnyLevelWin IFirebaseService"), 0);
    EXPECT_EQ(world.Count("OnDailyEnd IFirebaseService"), 0);
    EXPECT_EQ(world.User().todayDCFinishCount, 0);
    // The two runs bracket the one-second delay: at 0.5 s the win must still stand, and at 1.2 s
    // in total the restart must have happened.
    world.Run(0.5f);
    EXPECT_EQ(world.Game->GameState(), GameStatus::Won) << "the level stays won for a second";
    world.Run(0.7f);
    EXPECT_EQ(world.Game->GameState(), GameStatus::Start) << "then it restarts fresh";
    EXPECT_FALSE(world.Game->IsHintShowing());
    EXPECT_FALSE(world.Game->AutoPlay());
    EXPECT_EQ(world.Board->PipesToIntArr(), kTwoPours);
}

TEST(LevelEnd, OutOfDailyMovesOffersTheReviveOnlyWithAnAdAndOnlyOnce) {
    struct Case {
        bool adLoaded, revived;
        const char* screen;
    };
    // The revive offer needs both a loaded ad and an unused revive. The second case drops the ad,
    // the third keeps the ad but has the revive spent, and either one alone is enough to lead to
    // the lose screen.
    for (const Case& c : {Case{true, false, "DailyChallengeReviveUIForm"}, Case{false, false, "DailyChallengeLoseUIForm"},
                          Case{true, true, "DailyChallengeLoseUIForm"}}) {
        SCOPED_TRACE(c.screen);
        vw::test::TempDir save;
        GameWorld world(save.Path());
        eng::LogCapture log;
        world.StartDaily();
        // Seeds a snapshot that looks resumable. Without it the -1 read back from disk at the end
        // could be a default and would not prove that losing clears the record.
        world.Game->SaveHandler().DailyChallengeSave().level = 1;
        world.Ads->RewardLoaded = c.adLoaded;
        world.Game->Revived() = c.revived;
        // The boundary is zero moves, not one: the same call must leave the level running here and
        // end it once MoveLeft is 0.
        world.Game->MoveLeft() = 1;
        world.Game->CheckOutOfMove();
        EXPECT_EQ(world.Game->GameState(), GameStatus::Start) << "a move is left";
        world.Game->MoveLeft() = 0;
        world.Game->CheckOutOfMove();
        EXPECT_TRUE(log.Contains(std::string(c.screen) + " has no screen template"));
        // Without that screen in this build the player goes back to the normal level.
        EXPECT_TRUE(log.Contains(std::string(c.screen) + " cannot open; back to the normal level"));
        EXPECT_EQ(world.Game->GameMode(), GameMode::Normal);
        // The cleared snapshot is written too: a relaunch finds no board to resume.
        DataManagerSettings settings;
        // A second DataManager on the same folder reads what was written to disk, whereas world's
        // own manager could answer from memory.
        settings.SaveFolder = save.Path();
        DataManager reread(settings, world.Levels);
        EXPECT_EQ(reread.ReadData<DailyChallengeSave>().level, -1);
    }
}

TEST(LevelEnd, EachBonusWinPassesALevelAndTheNextComesFromTheOtherHalf) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    std::vector<std::string> lines;
    // The minimum step count of each line equals its line number, 1 to 20, so minSteps later tells
    // which line was drawn and hence which half.
    for (int i = 1; i <= 20; ++i)
        lines.push_back(SpecialLine(kTwoPours, i, kTwoPoursHint));
    world.Levels->Give("LevelData/BonusLevelData/BonusLevelData", lines, true);
    world.Game->StartLevel(GameMode::BonusLevel);
    for (int win = 1; win <= 3; ++win) {
        world.Game->LevelWin();
        // The next level of the run is checked one frame after the win.
        world.Frames(1);
        EXPECT_EQ(world.User().bonusLevelPassLevelCount, win);
        EXPECT_EQ(world.Game->GameState(), GameStatus::Start) << "the next level of the run is on";
        const int drawn = world.Data->LevelData().minSteps;
        EXPECT_EQ(drawn > 10, win % 2 == 1) << "win " << win << " drew " << drawn;
    }
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_bonus_levelComplete), 3);
}

// The scenes are identical, so the scene number alone can explain why the third win behaves
// differently.
TEST(LevelEnd, AChallengeOfThreeScenesEndsOnlyAfterTheThird) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    eng::LogCapture log;
    nlohmann::json scene = {{"ids", kTwoPours}, {"minSteps", 2}, {"hintPath", kTwoPoursHint}, {"timeLimit", 20}};
    world.Levels->Give("LevelData/ChallengeLevelData/ChallengeLevelData",
                       {nlohmann::json{{"levelCount", 3}, {"timeLimit", 100}, {"levelDataList", {scene, scene, scene}}}
                            .dump()},
                       false);
    auto* watches = MainServiceLocator::I().GetService<ICountDownService>();
    world.Game->StartLevel(GameMode::ChallengeLevel);
    for (int sceneNum = 1; sceneNum <= 3; ++sceneNum) {
        SCOPED_TRACE(sceneNum);
        EXPECT_EQ(world.Game->ChallengeSceneNum(), sceneNum);
        // The level watch is started by hand before the win, so that the comparison around the win
        // effects measures a running clock.
        watches->StartCountDown("ChallengeLevel");
        world.Game->LevelWinOnTheFirstTime();
        const int before = watches->GetLeftTimeInSecond("ChallengeLevel");
        // Two seconds are enough to show up in a reading given in whole seconds.
        world.Run(2.0f);
        // The level clock stands still during the last scene's win effects only.
        EXPECT_EQ(watches->GetLeftTimeInSecond("ChallengeLevel") < before, sceneNum < 3);
        world.Game->LevelWin();
        world.Frames(1);
        // The log is never cleared inside the loop, so an end screen requested too early, after
        // scene 1 or 2, stays visible and fails here.
        EXPECT_EQ(log.Contains("ChallengeLevelEndUIForm"), sceneNum == 3);
    }
    // Both watches must be gone once the challenge ends, or a leftover one could still run out
    // during a later level.
    EXPECT_FALSE(watches->IsCountDownExist("ChallengeLevel"));
    EXPECT_FALSE(watches->IsCountDownExist("ChallengeLevelScene"));
}

// The counter goes 48, 49, 50 and then stays at 50, so a win on the last test level plays that
// level again. No StartLevel comes first: the win itself starts the following level, which is why
// the state is Start and not Won after it.
TEST(LevelEnd, TestLevelsAdvanceOnEachWinUpToFifty) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Game->GameMode() = GameMode::TestLevel;
    world.Game->TestLevel() = 48;
    for (int expected : {49, 50, 50}) {
        world.Game->LevelWin();
        EXPECT_EQ(world.Game->TestLevel(), expected);
        EXPECT_EQ(world.Game->GameState(), GameStatus::Start) << "the next test level starts";
    }
}

} // namespace
