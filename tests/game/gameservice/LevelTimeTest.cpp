// The game service over time: the level counters, the daily move text, the bonus run's
// count-down and continue, and the rating prompt's rule.
#include <gtest/gtest.h>

#include "game/Service/ILocalizationService.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// Lets simulated time pass in a GameWorld and checks what the game service makes of it: counters,
// label text and colour, sound counts and game state. A test that needs a world builds its own on
// a fresh temporary folder, so no saved progress passes between tests. Labels are created in the
// scene and hung on the world's UI before the level starts, because the service writes to them
// from then on. Text fetches the localized word through the service locator, so it is called only
// once a world exists.
std::string Text(const char* key) { return MainServiceLocator::I().GetService<ILocalizationService>()->GetText(key); }

TEST(LevelTime, TheCountersStandStillWhileAPopUpIsOverTheGameScreen) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Game->StartLevel(GameMode::Normal);
    world.Run(1.0f);
    EXPECT_NEAR(world.Game->levelStartCounter(), 1.0f, 0.05f);
    EXPECT_NEAR(world.Game->levelFirstStepCounter(), 1.0f, 0.05f);
    world.Cover();
    // Read after Cover, so any time that covering takes is already in these values and the
    // comparison below can be exact.
    const float start = world.Game->levelStartCounter();
    const float pause = world.Game->levelPauseCounter();
    const float first = world.Game->levelFirstStepCounter();
    world.Run(2.0f);
    EXPECT_FLOAT_EQ(world.Game->levelStartCounter(), start);
    EXPECT_FLOAT_EQ(world.Game->levelPauseCounter(), pause);
    EXPECT_FLOAT_EQ(world.Game->levelFirstStepCounter(), first);
    world.Uncover();
    // Nothing runs between Uncover and this check, so Uncover itself has to let some time pass.
    EXPECT_GT(world.Game->levelStartCounter(), start);
    // A move on the stack holds the first-step counter at 0.
    world.Game->PushMove(0, 1, 1, false);
    world.Run(0.5f);
    // The counter stood above 1 s before the push, so an exact 0 means it was set back, not just
    // stopped.
    EXPECT_EQ(world.Game->levelFirstStepCounter(), 0.0f);
}

TEST(LevelTime, TheDailyMoveTextTurnsRedUnderThreeLeftAndAlarmsAtThree) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    auto* text = world.Scene().CreateObject<eng::RectTransform>("Moves", world.UI->GetSceneObject())->AddComponent<eng::Text>();
    world.UI->MoveText = text;
    world.StartDaily(kTwoPours, 8, kTwoPoursHint);
    // The daily level is given 8 and its limit comes out at 10, so "three left" is the 7th move.
    ASSERT_EQ(world.Game->MaxMove(), 10);
    const eng::Color blueGrey{135 / 255.0f, 154 / 255.0f, 194 / 255.0f, 1};
    struct Step {
        int moves;
        bool red;
        // Total alarms since the world was built, not the alarms of this step.
        int alarms;
    };
    // With a limit of 10, 6 moves leave four, 7 leave three (alarm, not yet red) and 8 leave two
    // (red). The total stays at 1 for 8 and 9, as the alarm belongs to reaching three left, not to
    // being below it.
    for (const Step& s : {Step{6, false, 0}, Step{7, false, 1}, Step{8, true, 1}, Step{9, true, 1}}) {
        SCOPED_TRACE(s.moves);
        // The first step pushes six moves and each later one a single move, so no count is skipped
        // on the way.
        while (world.Game->MoveStackCount() < s.moves)
            world.Game->PushMove(0, 1, 1, false);
        EXPECT_EQ(text->GetText(), Text("move") + ": " + std::to_string(s.moves) + "/10");
        EXPECT_EQ(text->GetColor(), s.red ? eng::Color(1, 0, 0, 1) : blueGrey);
        EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_dc_alarm), s.alarms);
    }
    // Undos back to three left alarm again.
    world.Game->PopMove();
    // From 9 moves the undos leave 8, then 7, so the total rises from 1 to 2 exactly once.
    world.Game->PopMove();
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_dc_alarm), 2);
    EXPECT_EQ(text->GetColor(), blueGrey);
}

TEST(LevelTime, TheBonusCountDownStartsWithTheFirstPourBeepsItsLastTenAndTimesOut) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    eng::LogCapture log;
    auto* text = world.Scene().CreateObject<eng::RectTransform>("Time", world.UI->GetSceneObject())->AddComponent<eng::Text>();
    world.UI->TimeText = text;
    // Twenty equal lines, so the board is the same whichever one the run takes.
    std::vector<std::string> lines(20, SpecialLine(kTwoPours, 2, kTwoPoursHint));
    world.Levels->Give("LevelData/BonusLevelData/BonusLevelData", lines, true);
    world.User().bonusLevelTime = 60;
    world.Game->StartLevel(GameMode::BonusLevel);
    const std::string label = Text("time") + ": ";
    EXPECT_EQ(text->GetText(), label + "1:00");
    world.Run(3.0f);
    EXPECT_EQ(text->GetText(), label + "1:00") << "the clock waits for the first pour";
    world.Game->StartCountDown();
    // The first second goes at once with the pour, 60 to 59, and later ones as time runs.
    EXPECT_EQ(text->GetText(), label + "0:59");
    world.Game->StartCountDown(); // a second pour starts nothing new
    // The half second keeps the checks between two ticks: 50 ticks after 0:59 the label reads
    // 0:09. A second clock started by the repeated call would be well past that.
    world.Run(50.5f);
    EXPECT_EQ(text->GetText(), label + "0:09");
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_dc_beep), 1);
    EXPECT_EQ(text->GetColor(), eng::Color(1, 0, 0, 1));
    world.Run(9.0f);
    EXPECT_EQ(text->GetText(), label + "0:00");
    // One beep for each of 0:09 down to 0:00, so ten. Showing 0:00 does not end the run; the state
    // holds for one more second.
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_dc_beep), 10);
    EXPECT_EQ(world.Game->GameState(), GameStatus::Start);
    world.Run(1.0f);
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_bonus_timeOut1), 1) << "60 s after the first pour";
    EXPECT_TRUE(log.Contains("TimeOutUIForm has no screen template"));
    EXPECT_EQ(world.Game->GameMode(), GameMode::Normal) << "without the banner, back on the normal level";

    // A continue (the end screen's, here by hand on a run whose clock ran out).
    world.Game->StartLevel(GameMode::BonusLevel);
    // TimeLeft gives a reference, so the clock can be emptied without running the whole minute
    // again.
    world.Game->TimeLeft() = 0;

    // A continue of 20 s shows 0:20 until the next pour, then counts on from it.
    world.Game->RestartBonusLevelWithTime(20);
    EXPECT_EQ(world.Game->GameState(), GameStatus::Start);
    EXPECT_EQ(text->GetText(), label + "0:20");
    world.Run(2.0f);
    EXPECT_EQ(text->GetText(), label + "0:20");
    world.Game->StartCountDown();
    EXPECT_EQ(text->GetText(), label + "0:19");
}

TEST(LevelTime, TimeStringsAreMinutesAndTwoDigitSeconds) {
    for (auto [seconds, text] : std::vector<std::pair<int, std::string>>{
             {74, "1:14"}, {59, "0:59"}, {9, "0:09"}, {0, "0:00"}, {600, "10:00"}}) {
        EXPECT_EQ(GameManager::TimeString(seconds), text);
    }
}

TEST(LevelTime, CanShowReviewByOccasionAndTheDaysCount) {
    struct Case {
        ShowReviewType type;
        int level, dcWins, bonusRuns, shownToday;
        bool reviewed, expected;
    };
    // Two prompts today still allow another and three do not, and an earlier review blocks every
    // occasion tried with it. The daily prompt comes at two wins but not three, the bonus prompt
    // at one run but not two. The last row has the first row's values and is refused for its type
    // alone.
    const Case cases[] = {
        {ShowReviewType::NormalLevelEnd, 6, 0, 0, 0, false, true},
        {ShowReviewType::NormalLevelEnd, 42, 0, 0, 2, false, true},
        {ShowReviewType::NormalLevelEnd, 7, 0, 0, 0, false, false},
        {ShowReviewType::NormalLevelEnd, 6, 0, 0, 3, false, false},
        {ShowReviewType::NormalLevelEnd, 6, 0, 0, 0, true, false},
        {ShowReviewType::DailyChallengeEnd, 1, 2, 0, 0, false, true},
        {ShowReviewType::DailyChallengeEnd, 1, 3, 0, 0, false, false},
        {ShowReviewType::BonusLevelEnd, 1, 0, 1, 0, false, true},
        {ShowReviewType::BonusLevelEnd, 1, 0, 2, 0, false, false},
        {ShowReviewType::DogLevelDoubleRewardEnd, 1, 0, 0, 0, false, true},
        {ShowReviewType::SpecialLevelGiftEnd, 1, 0, 0, 0, false, true},
        {ShowReviewType::FirstGetSpBackground, 1, 0, 0, 2, false, true},
        {ShowReviewType::FirstGetSpBackground, 1, 0, 0, 0, true, false},
        {static_cast<ShowReviewType>(6), 6, 0, 0, 0, false, false},
    };
    vw::test::TempDir save;
    GameWorld world(save.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " level " + std::to_string(c.level));
        // One world serves all rows, so every input is written each round and nothing carries
        // over.
        world.User().Level = c.level;
        world.User().todayDCFinishCount = c.dcWins;
        world.User().todayBonusLevelFinisCount = c.bonusRuns;
        world.User().todayReviewShowCount = c.shownToday;
        world.User().Reviewed = c.reviewed;
        EXPECT_EQ(world.Game->CanShowReview(c.type), c.expected);
    }
    // Three prompts a day at most.
    world.User().Reviewed = false;
    world.User().todayReviewShowCount = 0;
    int shown = 0;
    for (int i = 0; i < 5; ++i)
        if (world.Game->CanShowReview(ShowReviewType::DogLevelDoubleRewardEnd)) {
            // ShowReview has to raise today's count itself, since the loop never does; that is
            // what refuses the fourth and fifth tries.
            world.Game->ShowReview(ShowReviewType::DogLevelDoubleRewardEnd);
            ++shown;
        }
    EXPECT_EQ(shown, 3);
}

} // namespace
