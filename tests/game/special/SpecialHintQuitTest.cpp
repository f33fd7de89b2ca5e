// The announcement (which special level Continue starts, the dead buttons of its entry, Skip
// and Continue) and the quit question (what a quit removes, and one answer per showing).
#include "game/Service/ICountDownService.h"
#include "tests/game/special/SpecialWorld.h"

// Continue searches upward from the stored last unlocked level, skips the finished ones and writes
// the level it starts back into the same field, so the next search begins there.
TEST(SpecialHint, ContinueStartsTheFirstUnfinishedLevelFromTheLastUnlocked) {
    struct Case {
        int last;
        std::vector<int> finished;
        int started, stored;
    };
    std::vector<int> tail;
    for (int i = 1395; i <= 1400; ++i)
        tail.push_back(i);
    // In the first case 3 and 4 are finished, so 5 starts, and the finished 6 is never reached.
    // With 1395 to 1400 finished the search runs one past the last level and gives 1401. A stored
    // 1500 has no progress entry to look up and stays as it is, so the search has to stop at the
    // end of the table instead of reading beyond it.
    for (const Case& c : {Case{3, {3, 4, 6}, 5, 5}, Case{1, {}, 1, 1}, Case{1395, tail, 1401, 1401}, Case{1500, {}, 1500, 1500}}) {
        SCOPED_TRACE(c.last);
        SpecialWorld world;
        for (int f : c.finished)
            world.FinishSpecial(f, f);
        world.User().lastUnlockSpecialLevel = c.last;
        SpecialLevelHintUIForm* hint = world.Open<SpecialLevelHintUIForm>(2.5f);
        ASSERT_TRUE(hint->ButtonsLive());
        // The first touch runs no extra time, so the second lands while the form is still reacting
        // to the first. The start count below proves that the second one starts nothing.
        world.Touch(hint->continueBtn.Get(), 0.0f);
        world.Touch(hint->continueBtn.Get(), 1.0f);
        EXPECT_EQ(world.User().specialLevel, c.started);
        EXPECT_EQ(world.User().lastUnlockSpecialLevel, c.stored);
        EXPECT_EQ(world.Game->Mode, GameMode::SpecialLevel);
        EXPECT_EQ(world.Game->SpLevelStatus(), SpecialLevelStatus::Normal);
        EXPECT_EQ(world.Count("start"), 2) << "one special start besides the game screen's own";
        EXPECT_FALSE(hint->IsShow());
    }
}

TEST(SpecialHint, ButtonsAndTheBackKeyAreDeadUntilTheEntryEndsAndSkipKeepsTheNormalLevel) {
    SpecialWorld world;
    SpecialLevelHintUIForm* hint = world.Open<SpecialLevelHintUIForm>(1.0f);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->ButtonsLive());
    // Both inputs arrive a little over a second after the opening, inside the entry. The waits
    // that follow bring the total past two seconds, when the buttons must be live.
    world.Touch(hint->continueBtn.Get(), 0.2f);
    world.PressBack();
    world.Engine->RunFor(0.4f);
    EXPECT_EQ(world.Game->Mode, GameMode::Normal);
    EXPECT_TRUE(hint->IsShow()) << "neither the early touch nor the back key closed it";
    world.Engine->RunFor(0.8f);
    EXPECT_TRUE(hint->ButtonsLive());
    const int starts = world.Game->Starts;
    world.Touch(hint->skipBtn.Get(), 0.0f);
    // Continue is pressed right behind Skip, so a form that still took a second answer would enter
    // the special level and fail the mode check.
    world.Touch(hint->continueBtn.Get(), 1.0f);
    EXPECT_FALSE(hint->IsShow());
    EXPECT_EQ(world.Game->Mode, GameMode::Normal);
    EXPECT_EQ(world.Game->Starts, starts) << "Skip starts nothing: the board stays";
}

TEST(SpecialQuit, AChallengeQuitRemovesBothClocksASpecialQuitNone) {
    for (GameMode mode : {GameMode::ChallengeLevel, GameMode::SpecialLevel}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SpecialWorld world;
        auto* clocks = FindMainService<ICountDownService>();
        // Both watches are made in both modes, so that the special-level pass shows them being
        // kept and not merely absent.
        for (const char* id : {"ChallengeLevel", "ChallengeLevelScene"})
            clocks->CreateCountDownWatch(60, nullptr, id);
        // The mode is set by hand without starting a level, so the start counted after the quit
        // can come from the quit alone.
        world.Game->Mode = mode;
        world.Form->OnSpBackClick();
        world.Engine->RunFor(0.5f);
        auto* quit = world.UI()->GetUI<SpecialLevelQuitUIForm>();
        ASSERT_NE(quit, nullptr);
        ASSERT_TRUE(quit->IsShow());
        const int starts = world.Game->Starts;
        // Three answers in a row, quit, back, quit: the first must win, or the normal level would
        // start twice or the form would close without quitting.
        world.Touch(quit->quitBtn.Get(), 0.0f);
        world.Touch(quit->btnBack.Get(), 0.0f);
        world.Touch(quit->quitBtn.Get(), 1.0f);
        EXPECT_EQ(world.Game->Mode, GameMode::Normal);
        EXPECT_EQ(world.Game->Starts, starts + 1) << "one normal start";
        const bool kept = mode == GameMode::SpecialLevel;
        EXPECT_EQ(clocks->IsCountDownExist("ChallengeLevel"), kept);
        EXPECT_EQ(clocks->IsCountDownExist("ChallengeLevelScene"), kept);
    }
}

TEST(SpecialQuit, TheBackKeyClosesItAndTheLevelPlaysOn) {
    SpecialWorld world;
    world.Game->Mode = GameMode::SpecialLevel;
    world.Form->OnSpBackClick();
    world.Engine->RunFor(0.5f);
    auto* quit = world.UI()->GetUI<SpecialLevelQuitUIForm>();
    ASSERT_TRUE(quit && quit->IsShow());
    const int starts = world.Game->Starts;
    world.PressBack();
    world.Engine->RunFor(0.5f);
    EXPECT_FALSE(quit->IsShow());
    EXPECT_EQ(world.Game->Mode, GameMode::SpecialLevel);
    EXPECT_EQ(world.Game->Starts, starts);
    // Opened again, it answers again.
    world.Form->OnSpBackClick();
    world.Engine->RunFor(0.5f);
    EXPECT_TRUE(quit->IsShow());
    // The form answers once per showing, so each opening has to make its buttons live again.
    EXPECT_TRUE(quit->quitBtn->IsInteractable());
}
