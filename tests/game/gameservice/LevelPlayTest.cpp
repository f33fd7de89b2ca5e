// The level while it is played: undo, restart, the answer replay, the prop blink and the
// tutorial of the first levels.
#include <gtest/gtest.h>

#include "game/Systems/Water.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// A world on a normal level whose first line is `ids` (and `hint`).
struct PlayWorld : GameWorld {
    // The base constructor receives the level line through the callback, which holds its own
    // copies of ids and hint. The minimum step count is derived from the hint, two entries to a
    // pour: four entries give 2 steps, an odd three give 1, and no hint gives 0. Level 1 then
    // selects that first line, and one frame is run so that tests begin on a started level.
    PlayWorld(const std::filesystem::path& save, const std::vector<int>& ids, const std::vector<int>& hint = {})
        : GameWorld(save, [ids, hint](GameWorld& w) {
              w.Levels->Give("LevelData/NormalLevelData/NormalLevelData",
                             {LevelLine(ids, static_cast<int>(hint.size() / 2), hint)}, true);
          }) {
        User().Level = 1;
        Game->StartLevel(GameMode::Normal);
        Frames(1);
    }
};

// Types() lists a tube from the top down. Tube 0 begins as 2, 1, 1, 1: the first pour moves the
// single 2 to tube 1, the second moves the three 1s to tube 2 as one move of count 3. One PopMove
// therefore returns three units together, not one.
TEST(LevelPlay, UndoGivesAPourBackOnTopAndATapPourBackAtTheBottom) {
    vw::test::TempDir save;
    PlayWorld world(save.Path(), kTwoPours);
    world.Pour(0, 1);
    world.Pour(0, 2); // three units
    ASSERT_TRUE(world.Settle());
    ASSERT_EQ(world.Game->MoveStackCount(), 2);
    EXPECT_EQ(world.Game->moveStack().back().count, 3);
    world.Game->PopMove();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(world.P(2)->Types(), (std::vector<int>{1}));
    EXPECT_EQ(world.Game->MoveStackCount(), 1);

    // A tap pour took the source's bottom unit: its undo puts it back at the bottom.
    world.Game->PopMove();
    ASSERT_TRUE(world.Settle());
    ASSERT_EQ(world.Board->PipesToIntArr(), kTwoPours);
    // Stages a tap pour by hand from the restored board: tube 1 gains a 2 on top, tube 0 loses its
    // bottom 1, and the move is recorded with its last argument true, which marks it as a tap
    // pour.
    world.P(1)->AddWaterToTop(2, 1);
    Water* bottom = world.P(0)->BottomWater();
    world.P(0)->RemoveWater(bottom);
    world.Scene().Destroy(bottom->GetSceneObject());
    world.Game->PushMove(0, 1, 1, true);
    world.Frames(1);
    EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{2, 1, 1}));
    world.P(1)->Types();
    // The undo carries back the unit now on top of tube 1, which is the staged 2 and not the 1
    // that was removed. That makes the position visible: the new 2 must stand last in tube 0,
    // below the 1s.
    world.Game->PopMove();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{2, 1, 1, 2})) << "the unit is back under the others";
    EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{2, 2, 2}));
}

TEST(LevelPlay, RestartDoesNothingOnAnUntouchedLevelAndOtherwiseKeepsRefundsAndReports) {
    vw::test::TempDir save;
    PlayWorld world(save.Path(), kTwoPours);
    // With no move made the restart must return early, before it reports anything or counts
    // towards the achievement.
    world.Game->GameRestart(false);
    EXPECT_EQ(world.Count("OnNormalLevelReset IFirebaseService"), 0) << "an untouched level is not restarted";
    EXPECT_EQ(world.Count("Update12+1 IAchievementService"), 0);

    world.Pour(0, 1);
    ASSERT_TRUE(world.Settle());
    // Sets up what a restart has to treat differently: the extra tube, its two fields and the
    // used-tool flag survive, while the armed tap is disarmed and given back.
    world.Board->AddNewPiecePipe(2);
    world.Game->PipeAdded() = true;
    world.Game->PipeAddCount() = 2;
    world.Game->IsToolUsed() = true;
    world.Board->SetTapShow(true);
    // Read after the tap is armed, so the expected gain of one is the refund itself.
    const int tap = world.User().Tap;
    const int pipes = world.Board->PipeCount();
    world.Game->GameRestart(false);
    world.Frames(1);
    EXPECT_EQ(world.Game->MoveStackCount(), 0);
    EXPECT_EQ(world.Board->PipeCount(), pipes) << "the extra tube is kept";
    EXPECT_TRUE(world.Game->PipeAdded());
    EXPECT_EQ(world.Game->PipeAddCount(), 2);
    EXPECT_TRUE(world.Game->IsToolUsed());
    EXPECT_FALSE(world.Board->TapShow());
    EXPECT_EQ(world.User().Tap, tap + 1) << "the armed tap is refunded";
    // The journal still holds the first restart's calls, so a count of 1 here also confirms that
    // the untouched level added none.
    EXPECT_EQ(world.Count("OnNormalLevelReset IFirebaseService"), 1);
    EXPECT_EQ(world.Count("OnLevelRestart IFirebaseService"), 1);
    EXPECT_EQ(world.Count("Update12+1 IAchievementService"), 1);
}

TEST(LevelPlay, ADailyRestartKeepsTheUnlockedAnswer) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.StartDaily();
    world.Game->UnlockedHint() = true;
    world.Pour(0, 1);
    ASSERT_TRUE(world.Settle());
    world.Game->GameRestart(false);
    EXPECT_TRUE(world.Game->UnlockedHint());
    EXPECT_EQ(world.Count("OnDailyRestart IFirebaseService"), 1);
    // The pour spent a move, so the full limit shows that the restart hands the moves back while
    // the unlocked answer stays.
    EXPECT_EQ(world.Game->MoveLeft(), world.Game->MaxMove());
}

TEST(LevelPlay, TheReplayTouchesEachPairOfTheSolutionAndStopsWhenClosed) {
    vw::test::TempDir save;
    PlayWorld world(save.Path(), kTwoPours, kTwoPoursHint);
    world.Game->IsHintShowing() = true;
    world.Game->GameRestart(true);
    world.Game->StartDcAutoPlay();
    // At 0.1 s the first pair is still waiting; at 0.3 s in total its 0.2 s are over but a second
    // wait of 0.2 s is not, so exactly one move is on the stack.
    world.Run(0.1f);
    EXPECT_EQ(world.Game->MoveStackCount(), 0) << "each pair waits 0.2 s";
    world.Run(0.2f);
    EXPECT_EQ(world.Game->MoveStackCount(), 1) << "the first pair was touched";
    // Closing the overlay mid-replay stops it and restarts the level.
    world.Game->EndDCAutoPlay();
    // Long enough for the second pair to have been played, so an empty stack shows that the replay
    // was really cancelled and not just late.
    world.Run(2.0f);
    EXPECT_EQ(world.Game->MoveStackCount(), 0);
    EXPECT_FALSE(world.Game->IsHintShowing());
    EXPECT_EQ(world.Board->PipesToIntArr(), kTwoPours);
}

TEST(LevelPlay, TheReplayStopsAtAHintEntryOutsideTheBoard) {
    // Hint entries count tubes from 1. In the first hint 9 lies past the last tube, in the second
    // 0 would become index -1, and the third ends in a lone entry with no partner. In each case
    // the valid pair 1, 2 is played before the replay ends.
    for (const std::vector<int>& hint : {std::vector<int>{1, 2, 9, 3}, std::vector<int>{1, 2, 0, 3},
                                         std::vector<int>{1, 2, 1}}) {
        vw::test::TempDir save;
        PlayWorld world(save.Path(), kTwoPours, hint);
        eng::LogCapture log;
        world.Game->StartDcAutoPlay();
        world.Run(3.0f);
        EXPECT_EQ(world.Game->MoveStackCount(), 1) << "only the first pair is played";
        EXPECT_EQ(world.Game->GameState(), GameStatus::Start);
        // The two hints of four entries hold a bad tube number and are logged; the odd one simply
        // runs out of pairs and ends without a message.
        EXPECT_EQ(log.Contains("the replay stops"), hint.size() == 4);
    }
}

TEST(LevelPlay, TheBlinkPointsAtUndoWhenTheExtraTubeIsFullSizeElseAtAddPipe) {
    vw::test::TempDir save;
    PlayWorld world(save.Path(), kTwoPours);
    // A count of 4 is a tube of full size, with nothing left to add, so the blink moves to undo; 0
    // still leaves the add button useful.
    for (int count : {0, 4}) {
        world.Game->PipeAddCount() = count;
        world.Game->ToolBlink();
        eng::SceneObject* pulsing = count == 4 ? world.UI->UndoButton.Get() : world.UI->AddPipeButton.Get();
        world.Run(3.3f);
        EXPECT_GT(pulsing->GetTransform()->LocalScale().x, 1.05f) << "pulsing after its 3 s wait";
        // Killing the sequence must restore the scale, or a button stopped in mid-pulse would stay
        // enlarged. It also ends this pulse before the other button's turn.
        world.Game->blinkSq().Kill();
        EXPECT_FLOAT_EQ(pulsing->GetTransform()->LocalScale().x, 1.0f) << "back to size when killed";
    }
}

TEST(LevelPlay, TheTutorialOfTheFirstThreeLevels) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    auto* finger = world.Scene().CreateObject<eng::RectTransform>("Finger", world.UI->GetSceneObject());
    auto* tools = world.Scene().CreateObject<eng::RectTransform>("Tools", world.UI->GetSceneObject());
    // The finger and the button group have to be wired in before the first StartLevel, since
    // starting a level is what shows or hides them.
    world.UI->ClickAnim = finger;
    world.UI->bottomButtonsCg = tools->AddComponent<eng::CanvasGroup>();
    struct Case {
        int level;
        bool finger, tools;
    };
    // Level 1 shows the finger without the tools, level 2 shows neither, and from level 3 on the
    // tools are back without the finger.
    for (const Case& c : {Case{1, true, false}, Case{2, false, false}, Case{3, false, true}, Case{4, false, true}}) {
        SCOPED_TRACE(c.level);
        world.User().Level = c.level;
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(1);
        EXPECT_EQ(finger->ActiveSelf(), c.finger);
        EXPECT_EQ(world.UI->bottomButtonsCg->Alpha, c.tools ? 1.0f : 0.0f);
        // Alpha and raycasts are checked together, because a group that is merely transparent
        // would still take touches.
        EXPECT_EQ(world.UI->bottomButtonsCg->BlocksRaycasts, c.tools);
        if (c.finger) {
            EXPECT_NEAR(finger->GetTransform()->Position().y, world.P(0)->GetTransform()->Position().y - 1.0f, 1e-3);
        }
    }
    EXPECT_EQ(world.UI->GuidePages.back(), 0) << "no special item waits: the guide page is hidden";
    world.User().showSpPipeSkinGuide = true;
    world.Game->StartLevel(GameMode::Normal);
    // StartLevel picks the page directly, so no frame is run; the flag alone changes the page from
    // 0 to 2 on the same level.
    EXPECT_EQ(world.UI->GuidePages.back(), 2);
}

} // namespace
