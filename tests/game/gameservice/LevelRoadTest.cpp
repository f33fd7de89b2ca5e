// The road of a level through the game service, headless and through real touches: a normal
// level started, played to its win, recorded and followed by the next; a daily level lost by
// moves and revived; a half-played level resumed after the process starts again.
#include <gtest/gtest.h>

#include "game/Service/ServiceEventData/FocusSaveEvent.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

TEST(LevelRoad, ANormalLevelIsWonByItsHintPathRecordedAndTheNextStarts) {
    vw::test::TempDir save;
    {
        GameWorld world(save.Path());
        eng::LogCapture log;
        world.User().Level = 1;
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(2);
        const std::vector<int> hint = world.Data->LevelData().hintPath;
        ASSERT_GE(hint.size(), 2u);
        for (size_t i = 0; i + 1 < hint.size(); i += 2)
            world.Pour(hint[i] - 1, hint[i + 1] - 1);
        ASSERT_TRUE(world.Engine->RunUntil([&] { return world.Game->GameState() == GameStatus::Won; }, 1200, kDt));
        EXPECT_TRUE(world.Game->AlreadyWon());
        EXPECT_EQ(world.User().Level, 2) << "the next level is the player's";
        EXPECT_EQ(world.User().todayFinishLevel, 1);
        EXPECT_EQ(world.Count("OnNormalLevelWin IFirebaseService"), 1);
        EXPECT_EQ(world.Count("OnLevelEnd IFirebaseService"), 1);
        EXPECT_TRUE(log.Contains("EndScreenUIForm has no screen template")) << "the end screen is asked for";
        EXPECT_EQ(world.Game->SaveHandler().NormalSave().level, -1) << "the won level's snapshot is cleared";

        // The application is paused: the records are written and no snapshot of a won level is taken.
        ASSERT_TRUE(world.Data->SaveOnFocusData());
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(2);
        EXPECT_EQ(world.Game->GameState(), GameStatus::Start);
        EXPECT_FALSE(world.Board->CheckWin()) << "level 2 is on the board, unsolved";
        EXPECT_EQ(world.Board->PipeCount(), static_cast<int>(world.Data->LevelData().pipeDatas.size()));
    }
    GameWorld again(save.Path());
    EXPECT_EQ(again.User().Level, 2) << "the win was saved with the records";
}

// The daily revive offer as far as the game service sees it: a screen of that class opens.
class DailyChallengeReviveUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    void OnESCClick() override {}
};

TEST(LevelRoad, ADailyLevelLostByMovesIsRevivedAndPlaysOn) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    RegisterScreen<DailyChallengeReviveUIForm>();
    struct Unregister {
        ~Unregister() { eng::TemplateRegistry::Instance().Unregister("UI/DailyChallengeReviveUIForm"); }
    } unregister;
    eng::LogCapture log;
    world.Ads->RewardLoaded = true;
    world.StartDaily({1, 2, 1, 2, 2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {});
    ASSERT_EQ(world.Game->MaxMove(), 3) << "minimum steps + 2";
    // Three pours spend the limit without winning; the revive offer opens.
    world.Pour(0, 2);
    world.Pour(1, 3);
    world.Pour(0, 3);
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.Game->MoveLeft(), 0);
    EXPECT_EQ(world.Game->GameState(), GameStatus::Lost);
    EXPECT_EQ(world.Game->LoseReason(), LoseReason::move);
    auto* revive = Vortan::UI::UIManager::I()->GetUI<DailyChallengeReviveUIForm>();
    ASSERT_NE(revive, nullptr) << "the revive offer opened";
    Vortan::UI::UIManager::I()->Back();
    EXPECT_EQ(world.Game->SaveHandler().DailyChallengeSave().level, -1);

    world.Game->GameRevived();
    EXPECT_TRUE(world.Game->Revived());
    EXPECT_EQ(world.Game->MaxMove(), 6);
    EXPECT_EQ(world.Game->MoveLeft(), 3);
    log.Clear();
    world.Pour(1, 0);
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.Game->MoveLeft(), 2) << "play goes on after the revive";
    EXPECT_FALSE(log.Contains("DailyChallengeLoseUIForm"));
}

TEST(LevelRoad, AHalfPlayedLevelResumesAfterTheProcessStartsAgain) {
    vw::test::TempDir save;
    std::vector<int> board;
    std::vector<Move> moves;
    int undo = 0;
    {
        GameWorld world(save.Path(), [](GameWorld& w) {
            w.Levels->Give("LevelData/NormalLevelData/NormalLevelData",
                           {LevelLine({1, 1, 1, 1}, 1, {}), LevelLine(kTwoPours, 2, kTwoPoursHint)}, true);
        });
        world.User().Level = 2;
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(2);
        world.Pour(0, 1);
        ASSERT_TRUE(world.Settle());
        board = world.Board->PipesToIntArr();
        moves = world.Game->moveStack();
        undo = world.User().Undo;
        ASSERT_EQ(moves.size(), 1u);
        // The application loses focus: the records are saved and the snapshot taken.
        ASSERT_TRUE(world.Data->SaveOnFocusData());
    }
    GameWorld again(save.Path(), [](GameWorld& w) {
        w.Levels->Give("LevelData/NormalLevelData/NormalLevelData",
                       {LevelLine({1, 1, 1, 1}, 1, {}), LevelLine(kTwoPours, 2, kTwoPoursHint)}, true);
    });
    again.Game->StartLevel(GameMode::Normal);
    again.Frames(2);
    EXPECT_EQ(again.User().Level, 2);
    EXPECT_EQ(again.Board->PipesToIntArr(), board) << "the same board";
    ASSERT_EQ(again.Game->MoveStackCount(), 1);
    EXPECT_EQ(again.Game->moveStack()[0].from, moves[0].from);
    EXPECT_EQ(again.Game->moveStack()[0].to, moves[0].to);
    EXPECT_EQ(again.User().Undo, undo);
    EXPECT_EQ(again.Count("OnLevelStart IFirebaseService"), 0) << "a resumed level is not a new start";
    // The resumed level plays on to its win.
    again.Pour(0, 2);
    ASSERT_TRUE(again.Engine->RunUntil([&] { return again.Game->GameState() == GameStatus::Won; }, 1200, kDt));
}

} // namespace
