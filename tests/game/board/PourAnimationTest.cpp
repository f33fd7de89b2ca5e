// A pour from the source's side and the target's: tilt, timing, sound, stream and completion.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// Drives pours on a simulated board and checks the angles, clip, timing, stream, liquid level and
// end state of each one. Most tests lay out a board, tap a source tube and then a target, and step
// frames until a chosen moment or until the board settles; the angle tests call the tube directly
// instead. Layouts list four slots per tube from the top down, with 0 for an empty slot. A new
// BoardWorld per test or loop round keeps pours apart. The timing checks depend on one another's
// constants: travel, pour per unit, travel back.
constexpr int R = 1, B = 2, G = 3, Y = 4;

// Seconds the source takes to reach its pouring place at normal speed. It must equal the normal
// value of `to` in the timing test, since the look tests add 0.1 to it to land inside the pour.
float ToTimeNormal() { return 0.18f; }

// Expected angles are written as cosines and turned into degrees here, so the cases below show the
// formula rather than rounded results.
float Deg(float cosine) { return std::acos(cosine) * 180.0f / 3.1415927f; }

// The first angle comes from the liquid held before the pour and the second from what is left
// after it. For the full tube with 2 of 3 units poured, the cosines are 0.9 * 3.5 * 0.88 / 4 =
// 0.693 and 1.5 * 0.88 / 4 = 0.33, about 46 and 71 degrees. Pouring all 3 gives cosine 0, so the
// glass lies flat at 90. The cut tube uses plain 3/3 and 1/3, without offset or factor, and keeps
// the 0.85 scale to the end.
TEST(PourTilt, AnglesOfAFullAndACutTubeByTheTargetsSide) {
    BoardWorld world;
    world.Lay({0, R, R, B, 0, 0, 0, 0});
    Pipe* s = world.P(0);
    // Full tube (capacity 4 = size): o = 0.5, f = 0.88, T = 3.
    struct Case {
        int Capacity;
        int Count;
        float First, Second, FinalScale;
    };
    const Case cases[] = {
        {4, 2, Deg(0.9f * 3.5f * 0.88f / 4), Deg(1.5f * 0.88f / 4), 1.0f},
        {4, 3, Deg(0.9f * 3.5f * 0.88f / 4), Deg(0.0f), 1.0f},
        {3, 2, Deg(3.0f / 3), Deg(1.0f / 3), 0.85f},
    };
    for (const Case& c : cases) {
        // Only the capacity changes between cases; the three units stay in the tube, so capacity 3
        // means a cut tube filled to its brim.
        s->currentMaxVolume = c.Capacity;
        Pipe::PourAngles left = s->ComputePourAngles(c.Count, -100.0f);
        EXPECT_NEAR(left.first, c.First, 1e-3f);
        EXPECT_NEAR(left.second, c.Second, 1e-3f);
        EXPECT_FLOAT_EQ(left.waterScale1, 0.85f);
        EXPECT_FLOAT_EQ(left.waterScale2, c.FinalScale);
        // Pivots are stored by capacity, counted from 1, so capacity 4 reads index 3.
        eng::Vector2 pivot = s->pourPivots[static_cast<size_t>(c.Capacity - 1)];
        EXPECT_FLOAT_EQ(left.pivot.x, pivot.x);
        EXPECT_FLOAT_EQ(left.watersPivotX, 0.0f);
        Pipe::PourAngles right = s->ComputePourAngles(c.Count, 100.0f);
        EXPECT_NEAR(right.first, -c.First, 1e-3f) << "a target right of centre tilts the other way";
        // Pivots are fractions of the width, so the mirrored side is 1 - x, and the liquid group's
        // pivot moves from 0 to 1.
        EXPECT_FLOAT_EQ(right.pivot.x, 1.0f - pivot.x);
        EXPECT_FLOAT_EQ(right.watersPivotX, 1.0f);
    }
}

TEST(PourTilt, OutOfRangeInputsAreClampedNotNaN) {
    BoardWorld world;
    world.Lay({R, R, R, R, 0, 0, 0, 0});
    Pipe* s = world.P(0);
    s->pourAnimOffset = 3.0f; // an odd skin: the first cosine would exceed 1
    // With four units and offset 3 the cosine is 0.9 * 7 * 0.88 / 4 = 1.386. Unclamped, acos would
    // return NaN; clamped to 1 it gives 0 degrees.
    Pipe::PourAngles a = s->ComputePourAngles(1, -1);
    EXPECT_FALSE(std::isnan(a.first));
    EXPECT_FLOAT_EQ(a.first, 0.0f);
    eng::LogCapture log;
    s->pourPivots.resize(2); // a table shorter than the capacity
    // With two pivots left, capacity 4 falls back to the last entry and capacity 0 to the first,
    // and a log line reports it.
    EXPECT_EQ(s->PourPivot(4).y, s->pourPivots[1].y);
    EXPECT_EQ(s->PourPivot(0).y, s->pourPivots[0].y);
    EXPECT_TRUE(log.Contains("outside the skin"));
}

TEST(PourSound, ChosenByUnitCount) {
    // The cases sit on both sides of each limit: 3 units still use the first clip although its
    // name says 1and2, 4 to 11 use the second, and 12 gives 0, no clip.
    const std::pair<int, int> cases[] = {
        {1, static_cast<int>(AudioClipEnum::sfx_newPour_1and2)},  {3, static_cast<int>(AudioClipEnum::sfx_newPour_1and2)},
        {4, static_cast<int>(AudioClipEnum::sfx_newPour_3above)}, {11, static_cast<int>(AudioClipEnum::sfx_newPour_3above)},
        {12, 0},
    };
    for (auto [units, sound] : cases)
        EXPECT_EQ(Pipe::PourSoundFor(units), sound) << units;

    BoardWorld world;
    world.Lay({0, R, R, R, 0, 0, 0, 0, G, G, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    world.Settle();
    ASSERT_EQ(world.Audio->Count(AudioClipEnum::sfx_newPour_1and2), 1);
    for (const PlayedSound& p : world.Audio->Played)
        if (p.Clip == AudioClipEnum::sfx_newPour_1and2) {
            // The clip is cut to the length of the pour: three units at 0.28 s each make 0.84 s.
            EXPECT_FLOAT_EQ(p.Length, 0.28f * 3);
            EXPECT_FLOAT_EQ(p.FadeOut, 5.0f);
        }
}

// Seconds from the second touch until the source is back at rest, and the move's timing.
TEST(PourTiming, NormalAndBonusSpeedsAndTheMoveFirst) {
    // Bonus mode halves both times. Two units take 0.18 + 2 * 0.28 + 0.18 = 0.92 s at normal speed
    // and 0.09 + 2 * 0.14 + 0.09 = 0.46 s in bonus.
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus" : "normal");
        BoardWorld world;
        if (bonus)
            world.Game->Mode = GameMode::BonusLevel;
        world.Lay({0, 0, R, R, 0, 0, 0, 0, G, G, Y, Y});
        world.Tap(world.P(0));
        // The press is fed by hand instead of through Tap, so the state can be read while the
        // pointer is still down: the move is recorded on the press, not on the release.
        eng::Input::FeedPointerMove(world.ScreenPointOf(world.P(1)));
        eng::Input::FeedPointerDown(world.ScreenPointOf(world.P(1)));
        world.Engine.Step(kDt);
        double start = eng::Time::GameTime();
        ASSERT_EQ(world.Game->Moves.size(), 1u) << "on the undo stack before anything moved";
        EXPECT_FLOAT_EQ(world.P(0)->GetTransform()->LocalPosition().x, world.P(0)->initPos.x) << "still above its place";
        eng::Input::FeedPointerUp(world.ScreenPointOf(world.P(1)));
        float to = bonus ? 0.09f : 0.18f, per = bonus ? 0.14f : 0.28f;
        // -1 means not seen yet. Only the first Pouring frame is kept, while the first Normal
        // frame ends the run.
        double pourStart = -1, back = -1;
        ASSERT_TRUE(world.Engine.RunUntil(
            [&] {
                if (pourStart < 0 && world.P(0)->status == PipeStatusEnum::Pouring)
                    pourStart = eng::Time::GameTime() - start;
                if (world.P(0)->status == PipeStatusEnum::Normal)
                    back = eng::Time::GameTime() - start;
                return back >= 0;
            },
            200, kDt));
        EXPECT_NEAR(pourStart, to, 0.034);
        EXPECT_NEAR(back, to + 2 * per + to, 0.034);
        EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{R, R}));
        EXPECT_FLOAT_EQ(world.P(0)->GetTransform()->LocalEulerAngles().z, 0.0f);
    }
}

// With the tap on, the blue unit at the bottom leaves and the reds above it stay. The tilt is
// sampled on every frame, because a check at the end would miss a tilt that had already been
// undone.
TEST(PourTiming, ABottomPourDoesNotTiltAndDrainsFromTheBottom) {
    BoardWorld world;
    world.Lay({0, R, R, B, 0, 0, 0, B, G, G, Y, Y});
    world.Board->SetTapShow(true);
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    float maxTilt = 0;
    world.Engine.RunUntil(
        [&] {
            maxTilt = std::max(maxTilt, std::abs(world.P(0)->GetTransform()->LocalEulerAngles().z));
            return world.P(0)->status == PipeStatusEnum::Normal;
        },
        200, kDt);
    EXPECT_EQ(maxTilt, 0.0f);
    EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{R, R}));
    EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{B, B}));
}

TEST(PourTiming, TheTargetTiltsTheSourceByItsSideOfTheScreen) {
    BoardWorld world;
    world.Lay({0, 0, 0, R, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, R});
    world.Tap(world.P(0));
    world.Tap(world.P(3)); // right of the centre
    // 0.15 s is still within the 0.18 s flight, so the tilt must already have begun on the way.
    world.Run(0.15f);
    EXPECT_LT(world.P(0)->GetTransform()->LocalEulerAngles().z, 0.0f);
    world.Settle();
    world.Tap(world.P(3));
    world.Tap(world.P(0)); // left of the centre
    world.Run(0.15f);
    EXPECT_GT(world.P(3)->GetTransform()->LocalEulerAngles().z, 0.0f);
}

// The world box of a level liquid picture in the tube's liquid group.
struct Box {
    float Left, Right, Bottom, Top;
};

// Maps two opposite corners and sorts them, so a mirrored transform still gives Left <= Right. Two
// corners are enough only while the picture is not rotated against the world axes.
Box WorldBox(eng::RectTransform* r) {
    eng::Rect rect = r->GetRect();
    eng::Matrix2D m = r->LocalToWorldMatrix();
    eng::Vector2 a = m.TransformPoint({rect.x, rect.y});
    eng::Vector2 b = m.TransformPoint({rect.x + rect.width, rect.y + rect.height});
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

TEST(PourLook, TheLiquidReachesTheMouthAtEveryTilt) {
    // One unit left tilts the glass almost flat; three tilt it least.
    for (int units : {1, 2, 3}) {
        for (bool right : {false, true}) {
            SCOPED_TRACE(::testing::Message() << units << " units, pouring " << (right ? "right" : "left"));
            BoardWorld world;
            // Units fill from the bottom slot up: two units give {0, 0, R, R}. The source is the
            // outermost tube, 0 or 3, and the empty target is its inner neighbour.
            std::vector<int> source(4, 0);
            for (int i = 0; i < units; ++i)
                source[3 - static_cast<size_t>(i)] = R;
            std::vector<int> ids = right ? std::vector<int>{0, 0, B, B, 0, 0, G, G, 0, 0, 0, 0} : source;
            for (int id : right ? source : std::vector<int>{0, 0, 0, 0, 0, 0, B, B, 0, 0, G, G})
                ids.push_back(id);
            world.Lay(ids);
            Pipe* s = world.P(right ? 3 : 0);
            Pipe* g = world.P(right ? 2 : 1);
            ASSERT_EQ(right, g->GetTransform()->Position().x > 0) << "the target's side";
            world.Tap(s);
            world.Tap(g);
            // 0.1 s into the pour: even a single unit runs for 0.28 s, so the source is still
            // tilted and pouring.
            world.Run(ToTimeNormal() + 0.1f);
            ASSERT_EQ(s->status, PipeStatusEnum::Pouring);
            // The inner rim on the pouring side is the lower of the two.
            const auto& outline = s->maskRect->GetComponent<eng::Mask>()->Outline;
            eng::Rect mask = s->maskRect->GetRect();
            eng::Vector2 lip{1e9f, 1e9f};
            // Outline points are fractions of the mask rectangle. They must go through the mask's
            // matrix, since which end is lower depends on the current tilt.
            for (eng::Vector2 corner : {outline.front(), outline.back()}) {
                eng::Vector2 w = s->maskRect->LocalToWorldMatrix().TransformPoint(
                    {mask.x + corner.x * mask.width, mask.y + corner.y * mask.height});
                if (w.y < lip.y)
                    lip = w;
            }
            float unit = s->GetTransform()->LossyScale().y; // world per canvas unit
            bool reached = false;
            for (size_t i = 0; i < s->waters->ChildCount(); ++i) {
                eng::SceneObject* child = s->waters->GetChild(i);
                auto* image = child->GetComponent<eng::Image>();
                // The wave and the splash are decoration in the same group; counting them could
                // pass the check without any liquid at the lip.
                if (!child->ActiveInHierarchy() || !image || image == s->wave.Get() || image == s->splash.Get())
                    continue;
                Box box = WorldBox(image->GetRectTransform());
                // One liquid picture spanning the lip is enough, with two canvas units of slack in
                // height.
                reached |= box.Left <= lip.x && lip.x <= box.Right && box.Top >= lip.y - 2 * unit;
            }
            EXPECT_TRUE(reached) << "liquid stands at the lip it runs over";
        }
    }
}

TEST(PourLook, TheStreamIsAsWideAsPouredLiquidAndSplashes) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, R});
    Pipe* g = world.P(1);
    world.Tap(world.P(0));
    world.Tap(g);
    world.Run(ToTimeNormal() + 0.1f);
    ASSERT_TRUE(g->waterLine->GetSceneObject()->ActiveSelf());
    eng::Vector3 scale = g->waterLine->GetTransform()->LossyScale();
    // Dividing by the tube's own world scale cancels the screen scaling, so the limits hold in
    // canvas units.
    float canvasWidth = g->waterLine->RectTransform()->SizeDelta().x * scale.x / g->GetTransform()->LossyScale().x;
    EXPECT_GE(canvasWidth, 16.0f) << "a stream, not a thread";
    EXPECT_LE(canvasWidth, 40.0f);
    world.Run(0.02f);
    ASSERT_TRUE(g->splash->GetSceneObject()->ActiveInHierarchy()) << "a crown where it lands";
    Box crown = WorldBox(g->splash->GetRectTransform());
    Box surface = WorldBox(g->TopWater()->GetComponent<eng::Image>()->GetRectTransform());
    EXPECT_LT(crown.Bottom, surface.Top) << "it stands on the surface";
    EXPECT_GT(crown.Top, surface.Top);
    EXPECT_EQ(g->splash->GetColor(), g->waterLine->img->GetColor());
    world.Settle();
    EXPECT_FALSE(g->splash->GetSceneObject()->ActiveSelf()) << "gone with the stream";
}

TEST(Receiving, TwoPourersCompleteTheTargetOnlyAtTheLastFinish) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, R, 0, 0, 0, R, G, G, Y, Y});
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    // Three frames between the moves make the two pours end at different times, which the checks
    // below rely on.
    world.Engine.RunFrames(3, kDt);
    world.Tap(world.P(2));
    world.Tap(world.P(0));
    ASSERT_EQ(world.P(0)->pouringPipes.size(), 2u);
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(0)->pouringPipes.size() == 1; }, 200, kDt));
    EXPECT_NE(world.P(0)->status, PipeStatusEnum::Completed) << "the first to finish does not complete it";
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(0)->pouringPipes.empty(); }, 200, kDt));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
    EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{R, R, R, R}));
}

// Two reds fill the added tube to its capacity of 2, yet its status must stay Normal.
TEST(Receiving, AShortenedTubeNeverCompletes) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, R, R, G, G, Y, Y});
    world.Board->AddNewPiecePipe(2);
    world.Engine.RunFrames(1, kDt);
    Pipe* extra = world.P(3);
    ASSERT_EQ(extra->currentMaxVolume, 2);
    world.Tap(world.P(0));
    world.Tap(extra);
    world.Settle();
    EXPECT_EQ(extra->Types(), (std::vector<int>{R, R}));
    EXPECT_EQ(extra->status, PipeStatusEnum::Normal);
}

TEST(Receiving, ACutTubeHoldingAllOfAColourToItsCapacityStaysOpen) {
    // Red has two units in all: the cut tube of capacity 2 holds every one of them, to the brim
    // of what it can take, and still is not complete, since the full tube holds four.
    BoardWorld world;
    // After the pour no tube mixes colours and the greens are full, so only the cut tube keeps the
    // level from being won.
    world.Lay({0, 0, R, R, G, G, G, G, 0, 0, 0, 0});
    world.Board->AddNewPiecePipe(2);
    world.Engine.RunFrames(1, kDt);
    Pipe* extra = world.P(3);
    ASSERT_EQ(extra->currentMaxVolume, 2);
    ASSERT_EQ(extra->maxVolume, 4);
    world.Tap(world.P(0));
    world.Tap(extra);
    world.Settle();
    EXPECT_EQ(extra->Types(), (std::vector<int>{R, R}));
    EXPECT_EQ(extra->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.Game->LevelWins, 0);
}

TEST(Receiving, ATouchOnAReceivingTubeFinishesEveryPourAtOnce) {
    BoardWorld world;
    world.Lay({0, 0, R, B, 0, 0, 0, R, 0, 0, 0, 0, G, G, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(2));
    world.Tap(world.P(1));
    world.Tap(world.P(2));
    ASSERT_EQ(world.P(2)->status, PipeStatusEnum::Receiving);
    world.Tap(world.P(2)); // nothing selected: the pours finish now
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(0)->GetTransform()->LocalPosition().x, world.P(0)->initPos.x);
    EXPECT_EQ(world.P(2)->Types(), (std::vector<int>{R, R}));
    // The liquid must not keep growing after the forced finish.
    EXPECT_FLOAT_EQ(world.P(2)->TopWater()->GetHeight(), world.P(2)->UnitHeight()) << "full height at once";
    EXPECT_EQ(world.Game->Moves.size(), 2u) << "the moves count as made";
    EXPECT_FALSE(world.UI->TopButtons.empty());
    EXPECT_TRUE(world.UI->TopButtons.back());
}

TEST(Receiving, ADestroyedTubeNeverCrashesItsRunningTweens) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, 0, G, G, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    // Past the 0.18 s flight and well before the two-unit pour ends at 0.74 s, so the target
    // vanishes while its liquid is still rising.
    world.Run(0.3f);
    world.Scene().Destroy(world.P(1)->GetSceneObject()); // the target goes mid-pour
    world.Run(1.5f);
    // The source must still come home by itself, without a target to finish into.
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
}

} // namespace
} // namespace boardtest
