// Where the board stands its tubes, how large, what a fresh level starts as, and its save form.
#include <cmath>
#include <random>

#include "engine/core/Log.h"

#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// Lays boards from plain colour ids in a BoardWorld and compares the tubes' places, scale, start
// status and save form with numbers worked out by hand. Ids come four to a tube, top slot first,
// with 0 for an empty slot, and PipesToIntArr gives them back in that same order. The single tests
// build their own world, so their settings do not leak into one another. The fixture at the end
// instead keeps one world through long random sequences, and after each operation holds the tubes
// against GetNormalPipePos and against one another.
constexpr int R = 1, B = 2, G = 3, Y = 4;

// Expected x positions, row by row. They fit a spacing of min(260, 1040 / tubes in the row): five
// tubes stand 1040 / 5 = 208 apart and seven 148.571, while three and four stay at 260. With an
// odd total the top row holds the extra tube, as in 7 = 4 + 3.
struct RowCase {
    int Tubes;
    std::vector<float> TopRowX;
    std::vector<float> BottomRowX; // empty for one row
};

// Indices run through the top row first and go on in the bottom row, so with 7 tubes index 4 is
// the first of the bottom row and is looked up at 4 - 4 = 0.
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
            // The heights fit a tube placed by its top edge: a single row is centred on 0, and two
            // rows leave a gap of 125, from 62.5 down to -62.5. The scale s depends on the tube
            // count, which is why it is read again for each case.
            float expectY = c.BottomRowX.empty() ? s * h * 0.5f : (top ? s * h + 62.5f : -62.5f);
            EXPECT_NEAR(p.y, expectY, 0.01f) << "tube " << i;
        }
    }
}

// HandleScale gives the smaller of two limits, one set by the number of tubes and one by the
// height of the play area.
TEST(BoardLayout, ScaleIsCappedByCountAndByThePlayArea) {
    BoardWorld world;
    float h = world.Board->PipeHeight();
    auto rect = world.Board->PlayAreaRect.Get();
    struct Case {
        float AreaHeight;
        int Tubes;
        // Limit by tube count alone; it decides the scale only when the play area leaves room for
        // at least that much.
        float Cap;
    };
    const Case cases[] = {{1300, 12, 1.09f}, {1300, 4, 1.09f}, {1300, 14, 1.05f}, {1300, 16, 1.0f},
                          {1300, 17, 0.8f},  {600, 4, 1.09f},  {600, 17, 0.8f}};
    for (const Case& c : cases) {
        rect->SetSizeDelta({1080, c.AreaHeight});
        // Height left for one of two rows after the 125 gap, as a share of the tube's height. At
        // 600 it is 237.5 / h. The halving applies to four tubes too, although they stand in one
        // row.
        float b = (c.AreaHeight - 125.0f) * 0.5f / h;
        EXPECT_NEAR(world.Board->HandleScale(c.Tubes), std::min(c.Cap, b), 1e-5f)
            << c.Tubes << " tubes in " << c.AreaHeight;
    }
    // Set again so that the check below does not depend on which case came last. It holds as long
    // as PipeHeight is above 237.5.
    rect->SetSizeDelta({1080, 600});
    EXPECT_LT(world.Board->HandleScale(4), 1.0f) << "a short play area lowers the scale";
}

// Covers go by colour: a completed tube removes the cover of its own colour. Blue is split between
// tubes 1 and 3, so nothing completes it and the blue cover has to stay.
TEST(BoardLayout, AFullTubeOfAllItsColourStartsCompletedAndItsCoverGoes) {
    BoardWorld world;
    // Tube 0 holds all four reds; tube 2 is covered by the red cloth, tube 3 by the blue one.
    world.LayNew({R, R, R, R, B, B, G, G, 0, 0, G, G, 0, 0, B, B}, std::vector<int>(16, 0), {0, 0, R, B});
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(2)->ClothType, 0) << "its cover vanished at once";
    EXPECT_EQ(world.P(2)->clothCg->Alpha, 0.0f);
    EXPECT_EQ(world.P(3)->ClothType, B);
    // The key is asserted before the entry is read, so a tube without a glow ends the test here
    // and not at the lookup below.
    ASSERT_EQ(world.Board->pipeParticles.count(0), 1u) << "the completed tube glows";
    EXPECT_TRUE(world.Board->pipeParticles[0].Get());
    EXPECT_TRUE(world.P(0)->pipeCorkBackImage->GetSceneObject()->ActiveSelf()) << "and wears its cap";
}

TEST(BoardLayout, NoGlowOnInitialCompletionWhenEffectsAreOffOrInBonusLevels) {
    for (int round = 0; round < 2; ++round) {
        // A world for each round, so that one switch is tested with the other at its default. The
        // switch has to be set before Lay, because laying the board is what completes tube 0 and
        // would start its glow.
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
    // Lay and PipesToIntArr must agree on this order: ExtraTubePlaces::Restore feeds the result of
    // one straight into the other.
    EXPECT_EQ(world.Board->PipesToIntArr(), (std::vector<int>{0, R, B, B, 0, 0, 0, 0}));
    // The extra tube of the add-tube prop gives its full four slots, not its cut capacity.
    world.Board->AddNewPiecePipe(1);
    // Two tubes of four slots and four more for the extra tube make 12, although that tube's
    // currentMaxVolume is 1.
    EXPECT_EQ(world.Board->PipesToIntArr().size(), 12u);
}

TEST(BoardLayout, AShortenedTubeShowsItsCutAndRim) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, B});
    Pipe* tube = world.P(0);
    // Setting the field redraws nothing by itself; UpdatePipePiece has to follow. The cut is read
    // from pourPivots at capacity - 1, so capacity 2 uses index 1. That y is a share of the glass
    // height: it is the image's fill amount as it stands, and times GlassHeight it is the rim's
    // position.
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
    // A fixed glass height makes the result independent of the skin: 400 * 0.8 / 4 = 80 for one
    // unit. Dividing by the shortened capacity of 2 would give 160.
    tube->pipeImage->GetRectTransform()->SetSizeDelta({120, 400});
    tube->UpdateWaterField(0.8f);
    EXPECT_FLOAT_EQ(tube->TopWater()->GetHeight(), 80.0f);
    tube->currentMaxVolume = 2;
    tube->UpdateAllWatersHeight();
    EXPECT_FLOAT_EQ(tube->TopWater()->GetHeight(), 80.0f);
}

// The first use creates the extra tube, and later uses enlarge that same tube. Six uses in all ask
// for six slots, and the capacity stops at 4.
TEST(BoardLayout, AddTubePropGrowsTheExtraTubeUpToFour) {
    BoardWorld world;
    world.Lay({0, R, B, B, 0, B, R, R});
    world.Board->AddNewPiecePipe(1);
    world.Game->Added = true;
    world.Board->RangePipes();
    ASSERT_EQ(world.Board->PipeCount(), 3);
    Pipe* extra = world.P(2);
    EXPECT_EQ(extra->currentMaxVolume, 1);
    // Three tubes in one row stand at -260, 0 and 260, and the extra tube takes the last place.
    EXPECT_NEAR(extra->initPos.x, 260.0f, 0.01f) << "the board is laid out again";
    for (int use = 0; use < 5; ++use)
        world.Board->AddNewPiecePipe(1);
    EXPECT_EQ(extra->currentMaxVolume, 4);
}

TEST(BoardLayout, ColourOutsideThePaletteDrawsNothingAndIsLogged) {
    BoardWorld world;
    // The capture has to be in place before Lay, since the message is written while the board is
    // laid.
    eng::LogCapture log;
    world.Lay({0, 0, 0, 99, 0, 0, 0, 0});
    EXPECT_TRUE(log.Contains("outside the palette"));
    // The unit exists and takes up its slot; it is merely drawn with zero alpha.
    Water* unit = world.P(0)->TopWater();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->image->GetColor().a, 0.0f);
}

TEST(BoardLayout, SpecialTubesStayWhereTheLevelPutsThemOnARelayout) {
    BoardWorld world;
    world.LaySpecial({0, R, R, R, 0, 0, 0, R, 0, 0, G, G}, {4, 4, 4}, {-320, 40, 260}, {-200, 150, 0});
    // Places are taken from the laid board and not from the numbers passed in, so the test
    // compares only before with after, whatever LaySpecial does with its coordinates.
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
    // Tube 1 has red on top, like tube 0, so a selection left over from before the skin change
    // would turn this touch into a pour.
    world.Tap(world.P(1));
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Selected) << "the next touch lifts, it does not pour";
}

// Every tube has a place of its own: boards of 4 to 17 tubes with the extra tube, through random
// mixes of the add-tube prop, restarts, restores, skin changes and re-layouts of the play area
// (a banner, a window resize) that land while a tube is lifted, going down or pouring.
class ExtraTubePlaces : public ::testing::Test {
protected:
    BoardWorld world;
    // Tubes in the level itself, without the extra one; the test sets it to total - 1.
    int base = 0;

    // `base` tubes: two that can pour (R onto R), the rest mixed and not full.
    std::vector<int> BaseIds() const {
        std::vector<int> ids = {0, 0, R, R, 0, 0, 0, R};
        for (int i = 2; i < base; ++i) {
            // Two neighbouring colours of blue, green and yellow: tube 2 gets yellow over blue,
            // tube 3 blue over green. The two always differ and red is never among them, so none
            // of these tubes starts completed or takes the red poured from tube 0.
            std::vector<int> tube = {0, 0, B + i % 3, B + (i + 1) % 3};
            ids.insert(ids.end(), tube.begin(), tube.end());
        }
        return ids;
    }
    // AddCount outlives a restart while Added does not: the level is laid without the extra tube,
    // which then comes back at its full size in a single call. With AddCount at 3 that is one
    // AddNewPiecePipe(3).
    void Restart() {
        world.Game->Added = false;
        world.Lay(BaseIds());
        if (world.Game->AddCount > 0) {
            world.Board->AddNewPiecePipe(world.Game->AddCount);
            world.Game->Added = true;
            world.Board->RangePipes();
        }
    }
    // A lifted tube is put down before the board changes, and the layout comes last because a new
    // tube can move all the others: going from 5 to 6 turns one row into two. From the fourth use
    // on AddCount stays at 4, the largest capacity of the extra tube.
    void AddProp() {
        if (world.Game->AddCount >= 4)
            return;
        world.Board->TryCancelSelectedPipe();
        world.Board->AddNewPiecePipe(1);
        world.Game->Added = true;
        world.Game->AddCount += 1;
        world.Board->RangePipes();
    }
    // As the next start does with a snapshot: the board's ids, the extra tube's flag and size.
    void Restore() {
        // Unlike Restart, this leaves Added as it is, so the last four ids are laid as the extra
        // tube again, and it keeps the pours made so far.
        std::vector<int> ids = world.Board->PipesToIntArr();
        world.Lay(ids);
    }
    void Resize(float height) {
        world.Board->PlayAreaRect->SetSizeDelta({1080, height});
        world.Board->RangePipes();
    }

    // Waits for running pours and movements to end before measuring. A failed ASSERT ends this
    // helper only, so the caller goes on with its next step.
    void ExpectOwnPlaces(const std::string& after) {
        ASSERT_TRUE(world.Settle()) << after;
        world.Run(0.3f);
        const int n = world.Board->PipeCount();
        std::vector<eng::Rect> rects;
        for (int i = 0; i < n; ++i) {
            Pipe* p = world.P(i);
            const eng::Vector3 place = world.Board->GetNormalPipePos(n, i);
            eng::Vector3 at = p->GetTransform()->LocalPosition();
            // A lifted tube rests 50 above its place. The correction is for the comparison alone;
            // the rectangles below keep the raised position, so a lifted tube must not touch the
            // row above either.
            if (p->status == PipeStatusEnum::Selected)
                at.y -= 50;
            EXPECT_NEAR(at.x, place.x, 0.5f) << after << ": tube " << i << " of " << n;
            EXPECT_NEAR(at.y, place.y, 0.5f) << after << ": tube " << i << " of " << n;
            const eng::Rect local = p->Rect->GetRect();
            // Opposite corners are taken through the tube's transform, so its scale counts and all
            // rectangles share one space.
            eng::Vector3 a = p->Rect->TransformPoint({local.x, local.y, 0});
            eng::Vector3 b = p->Rect->TransformPoint({local.x + local.width, local.y + local.height, 0});
            rects.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const eng::Rect &p = rects[static_cast<size_t>(i)], &q = rects[static_cast<size_t>(j)];
                // Two rectangles are apart when a gap on either axis separates them; the 0.01 lets
                // edges touch despite rounding.
                const bool apart = p.x + p.width <= q.x + 0.01f || q.x + q.width <= p.x + 0.01f ||
                                   p.y + p.height <= q.y + 0.01f || q.y + q.height <= p.y + 0.01f;
                EXPECT_TRUE(apart) << after << ": tubes " << i << " and " << j << " of " << n << " overlap";
            }
    }
};

TEST_F(ExtraTubePlaces, NoTwoTubesEverShareAPlace) {
    const PipeSkinData skin = *world.Data->ShopData().GetCurrentPipeSkinData();
    for (int total = 4; total <= 17; ++total) {
        SCOPED_TRACE(total);
        base = total - 1;
        // Has to be cleared before Restart, which would otherwise bring back the extra tube of the
        // previous total.
        world.Game->AddCount = 0;
        Restart();
        AddProp();
        ExpectOwnPlaces("the first extra tube");
        // Seeded with the tube count, so a failing total repeats the same steps when run again
        // with the same standard library.
        std::mt19937 random(static_cast<unsigned>(total));
        for (int step = 0; step < 12; ++step) {
            const int op = std::uniform_int_distribution<int>(0, 6)(random);
            // Drawn on every step, though just the two cases that resize use it; drawing it there
            // alone would change the sequence of operations that follows.
            const float height = std::uniform_real_distribution<float>(700, 1400)(random);
            std::string what;
            switch (op) {
            case 0: AddProp(); what = "the prop"; break;
            case 1: Restart(); what = "a restart"; break;
            case 2: Restore(); what = "a restore"; break;
            case 3: world.Board->ChangePipesSkin(skin); what = "a skin change"; break;
            case 4: // lifted, then put down with its animation, and the prop before it lands
                world.Tap(world.P(0));
                world.Run(0.25f);
                world.Tap(world.P(0));
                world.Engine.Step(kDt);
                AddProp();
                what = "the prop while a tube goes down";
                break;
            case 5: // a re-layout while a tube is lifted
                world.Tap(world.P(0));
                world.Engine.Step(kDt);
                Resize(height);
                what = "a re-layout while a tube is lifted";
                break;
            default: // a re-layout in the middle of a pour
                world.Tap(world.P(0));
                world.Tap(world.P(1));
                world.Run(0.2f);
                Resize(height);
                what = "a re-layout during a pour";
                break;
            }
            ExpectOwnPlaces(what);
            // Puts the tube down so that the next step's tap on tube 0 lifts it; on a tube still
            // selected the tap would cancel the selection instead.
            if (world.Board->SelectedPipe.Get())
                world.Board->TryCancelSelectedPipe();
            if (step % 4 == 3)
                Restart(); // the poured board back to the level's start
        }
        // The world is shared by all totals, so the last random height must not carry over into
        // the first check of the next one.
        Resize(1300);
    }
}

} // namespace
} // namespace boardtest
