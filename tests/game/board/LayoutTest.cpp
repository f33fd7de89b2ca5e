// Where the board stands its tubes, how large, what a fresh level starts as, and its save form.
#include <cmath>

#include "engine/core/Log.h"

#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

constexpr int R = 1, B = 2, G = 3, Y = 4;

struct RowCase {
    int Tubes;
    std::vector<float> TopRowX;
    std::vector<float> BottomRowX; // empty for one row
};

TEST(BoardLayout, RowsAndSpacingByTubeCount) {
    BoardWorld world;
    const RowCase cases[] = {
        {4, {-390, -130, 130, 390}, {}},
        {5, {-416, -208, 0, 208, 416}, {}},
        {6, {-260, 0, 260}, {-260, 0, 260}},
        {7, {-390, -130, 130, 390}, {-260, 0, 260}},
        {9, {-416, -208, 0, 208, 416}, {-390, -130, 130, 390}},
        {14, {-445.714f, -297.143f, -148.571f, 0, 148.571f, 297.143f, 445.714f},
         {-445.714f, -297.143f, -148.571f, 0, 148.571f, 297.143f, 445.714f}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.Tubes);
        float s = world.Board->HandleScale(c.Tubes);
        float h = world.Board->PipeHeight();
        size_t t = c.TopRowX.size();
        for (int i = 0; i < c.Tubes; ++i) {
            eng::Vector3 p = world.Board->GetNormalPipePos(c.Tubes, i);
            bool top = static_cast<size_t>(i) < t;
            float expectX = top ? c.TopRowX[static_cast<size_t>(i)] : c.BottomRowX[static_cast<size_t>(i) - t];
            EXPECT_NEAR(p.x, expectX, 0.01f) << "tube " << i;
            float expectY = c.BottomRowX.empty() ? s * h * 0.5f : (top ? s * h + 62.5f : -62.5f);
            EXPECT_NEAR(p.y, expectY, 0.01f) << "tube " << i;
        }
    }
}

TEST(BoardLayout, ScaleIsCappedByCountAndByThePlayArea) {
    BoardWorld world;
    float h = world.Board->PipeHeight();
    auto rect = world.Board->PlayAreaRect.Get();
    struct Case {
        float AreaHeight;
        int Tubes;
        float Cap;
    };
    const Case cases[] = {{1300, 12, 1.09f}, {1300, 4, 1.09f}, {1300, 14, 1.05f}, {1300, 16, 1.0f},
                          {1300, 17, 0.8f},  {600, 4, 1.09f},  {600, 17, 0.8f}};
    for (const Case& c : cases) {
        rect->SetSizeDelta({1080, c.AreaHeight});
        float b = (c.AreaHeight - 125.0f) * 0.5f / h;
        EXPECT_NEAR(world.Board->HandleScale(c.Tubes), std::min(c.Cap, b), 1e-5f)
            << c.Tubes << " tubes in " << c.AreaHeight;
    }
    rect->SetSizeDelta({1080, 600});
    EXPECT_LT(world.Board->HandleScale(4), 1.0f) << "a short play area lowers the scale";
}

TEST(BoardLayout, AFullTubeOfAllItsColourStartsCompletedAndItsCoverGoes) {
    BoardWorld world;
    // Tube 0 holds all four reds; tube 2 is covered by the red cloth, tube 3 by the blue one.
    world.LayNew({R, R, R, R, B, B, G, G, 0, 0, G, G, 0, 0, B, B}, std::vector<int>(16, 0), {0, 0, R, B});
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(2)->ClothType, 0) << "its cover vanished at once";
    EXPECT_EQ(world.P(2)->clothCg->Alpha, 0.0f);
    EXPECT_EQ(world.P(3)->ClothType, B);
    ASSERT_EQ(world.Board->pipeParticles.count(0), 1u) << "the completed tube glows";
    EXPECT_TRUE(world.Board->pipeParticles[0].Get());
    EXPECT_TRUE(world.P(0)->pipeCorkBackImage->GetSceneObject()->ActiveSelf()) << "and wears its cap";
}

TEST(BoardLayout, NoGlowOnInitialCompletionWhenEffectsAreOffOrInBonusLevels) {
    for (int round = 0; round < 2; ++round) {
        BoardWorld world;
        if (round == 0)
            world.Data->SettingsData().pipeCompleteEffect = false;
        else
            world.Game->Mode = GameMode::BonusLevel;
        world.Lay({R, R, R, R, B, B, G, G, 0, 0, G, G, 0, 0, B, B});
        EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
        EXPECT_TRUE(world.Board->pipeParticles.empty()) << "round " << round;
    }
}

TEST(BoardLayout, SaveFormListsEveryTubeTopSlotFirst) {
    BoardWorld world;
    world.Lay({0, R, B, B, 0, 0, 0, 0});
    EXPECT_EQ(world.Board->PipesToIntArr(), (std::vector<int>{0, R, B, B, 0, 0, 0, 0}));
    // The extra tube of the add-tube prop gives its full four slots, not its cut capacity.
    world.Board->AddNewPiecePipe(1);
    EXPECT_EQ(world.Board->PipesToIntArr().size(), 12u);
}

TEST(BoardLayout, AShortenedTubeShowsItsCutAndRim) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, B});
    Pipe* tube = world.P(0);
    tube->currentMaxVolume = 2;
    tube->UpdatePipePiece();
    EXPECT_FLOAT_EQ(tube->pipeImage->FillAmount(), tube->pourPivots[1].y);
    EXPECT_TRUE(tube->pipeTop->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(tube->pipeTop->AnchoredPosition().y, tube->pourPivots[1].y * tube->GlassHeight());
    tube->currentMaxVolume = 4;
    tube->UpdatePipePiece();
    EXPECT_FLOAT_EQ(tube->pipeImage->FillAmount(), 1.0f);
    EXPECT_FALSE(tube->pipeTop->GetSceneObject()->ActiveSelf());
}

TEST(BoardLayout, AUnitIsOneUnitHighAlsoInAShortenedTube) {
    BoardWorld world;
    world.Lay({0, 0, 0, R, 0, 0, 0, B});
    Pipe* tube = world.P(0);
    tube->pipeImage->GetRectTransform()->SetSizeDelta({120, 400});
    tube->UpdateWaterField(0.8f);
    EXPECT_FLOAT_EQ(tube->TopWater()->GetHeight(), 80.0f);
    tube->currentMaxVolume = 2;
    tube->UpdateAllWatersHeight();
    EXPECT_FLOAT_EQ(tube->TopWater()->GetHeight(), 80.0f);
}

TEST(BoardLayout, AddTubePropGrowsTheExtraTubeUpToFour) {
    BoardWorld world;
    world.Lay({0, R, B, B, 0, B, R, R});
    world.Board->AddNewPiecePipe(1);
    world.Game->Added = true;
    world.Board->RangePipes();
    ASSERT_EQ(world.Board->PipeCount(), 3);
    Pipe* extra = world.P(2);
    EXPECT_EQ(extra->currentMaxVolume, 1);
    EXPECT_NEAR(extra->initPos.x, 260.0f, 0.01f) << "the board is laid out again";
    for (int use = 0; use < 5; ++use)
        world.Board->AddNewPiecePipe(1);
    EXPECT_EQ(extra->currentMaxVolume, 4);
}

TEST(BoardLayout, ColourOutsideThePaletteDrawsNothingAndIsLogged) {
    BoardWorld world;
    eng::LogCapture log;
    world.Lay({0, 0, 0, 99, 0, 0, 0, 0});
    EXPECT_TRUE(log.Contains("outside the palette"));
    Water* unit = world.P(0)->TopWater();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->image->GetColor().a, 0.0f);
}

TEST(BoardLayout, SpecialTubesStayWhereTheLevelPutsThemOnARelayout) {
    BoardWorld world;
    world.LaySpecial({0, R, R, R, 0, 0, 0, R, 0, 0, G, G}, {4, 4, 4}, {-320, 40, 260}, {-200, 150, 0});
    std::vector<eng::Vector3> before;
    for (int id : {0, 1, 2})
        before.push_back(world.P(id)->GetTransform()->LocalPosition());
    world.Board->RangePipes();
    world.Board->ChangePipesSkin(*world.Data->ShopData().GetCurrentPipeSkinData()); // lays out again too
    for (int id : {0, 1, 2}) {
        eng::Vector3 p = world.P(id)->GetTransform()->LocalPosition();
        EXPECT_EQ(p.x, before[static_cast<size_t>(id)].x) << id;
        EXPECT_EQ(p.y, before[static_cast<size_t>(id)].y) << id;
        EXPECT_EQ(world.P(id)->initPos.x, before[static_cast<size_t>(id)].x) << id;
    }
}

TEST(BoardLayout, ASkinChangePutsTheLiftedTubeDown) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, R, 0, 0, G, G});
    world.Tap(world.P(0));
    world.Run(0.3f);
    ASSERT_EQ(world.P(0)->status, PipeStatusEnum::Selected);
    world.Board->ChangePipesSkin(*world.Data->ShopData().GetCurrentPipeSkinData());
    world.Run(0.3f);
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    EXPECT_FALSE(world.Board->SelectedPipe.Get());
    EXPECT_NEAR(world.P(0)->GetTransform()->LocalPosition().y, world.P(0)->initPos.y, 1e-3f) << "back at rest";
    world.Tap(world.P(1));
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Selected) << "the next touch lifts, it does not pour";
}

} // namespace
} // namespace boardtest
