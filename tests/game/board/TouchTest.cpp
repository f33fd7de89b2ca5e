// Touches and drags on the tubes: selection, refusal, the first-level guide and the move limit.
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// The tests lay out tubes as flat lists of these colour numbers, four entries to a tube with 0 for
// an empty place, then touch or drag them through the engine's input. A tap lifts a tube or aims
// the lifted one, and the board's selected tube, each tube's status and the recorded moves show
// the outcome. The drag tests share a fixture that feeds the pointer frame by frame, and they
// expect a release to follow the same pouring rules as a second tap.
constexpr int R = 1, B = 2, G = 3, Y = 4;

TEST(TubeTouch, SelectCancelAndRefusal) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, B, B, 0, 0, 0, 0, G, G, Y, Y});
    world.Tap(world.P(2));
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_pipe_click), 0) << "an empty tube with nothing selected does nothing";
    EXPECT_FALSE(world.Board->SelectedPipe.Get());

    world.Tap(world.P(0));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Selected);
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_pipe_click), 1);
    world.Tap(world.P(1)); // blue cannot take red: red goes back, blue is lifted
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Selected);
    EXPECT_TRUE(world.Board->SelectedPipe == world.P(1));
    world.Tap(world.P(1));
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Normal) << "a second touch cancels";
    EXPECT_EQ(world.Game->PauseResets, 4) << "every touch but the empty one resets the pause counter";
}

// Counterpart to the refusal by a tube with liquid, which takes over the selection. An empty tube
// has nothing to lift, so after this refusal both tubes are down and nothing is selected.
TEST(TubeTouch, RefusedOntoAnEmptyTubeOnlyCancels) {
    BoardWorld world;
    world.Lay({0, 0, R, R, 0, 0, 0, R, G, G, Y, Y});
    world.P(1)->currentMaxVolume = 0; // a tube with no room refuses even an empty pour
    world.P(1)->ClearWater();
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(1)->status, PipeStatusEnum::Normal);
    EXPECT_FALSE(world.Board->SelectedPipe.Get());
}

// Runs once with the lifted tube cleared and once with a possible target cleared, since either
// change makes the selection and its pour hints stale. Each case builds its own world, because
// clearing changes the layout.
TEST(TubeTouch, ClearingATubeCancelsTheSelection) {
    // The undo empties tubes this way; no tube may stay lifted over liquid that moved.
    for (int cleared : {0, 1}) {
        SCOPED_TRACE(cleared == 0 ? "the lifted tube" : "another tube");
        BoardWorld world;
        world.Lay({0, 0, R, R, 0, 0, 0, R, 0, 0, G, G});
        world.Board->SetTapShow(true); // so the pour hints show
        world.Tap(world.P(0));
        ASSERT_TRUE(world.Board->SelectedPipe == world.P(0));
        ASSERT_TRUE(world.P(1)->check->ActiveSelf());
        world.P(cleared)->ClearWater();
        EXPECT_FALSE(world.Board->SelectedPipe.Get());
        for (int id : {0, 1, 2}) {
            EXPECT_EQ(world.P(id)->status, PipeStatusEnum::Normal) << id;
            EXPECT_FALSE(world.P(id)->check->ActiveSelf()) << id;
            EXPECT_FALSE(world.P(id)->cross->ActiveSelf()) << id;
        }
        // No frame runs between the clearing and this check, so the tube has to be put back
        // directly. A return animation would still show it raised here.
        EXPECT_EQ(world.P(0)->GetTransform()->LocalPosition().y, world.P(0)->initPos.y) << "down at once";
        EXPECT_FALSE(world.P(cleared)->HasWater());
    }
}

// The finger points at a tube other than the lifted one: at tube 1 while tube 0 is lifted, at tube
// 0 while tube 2 is. The text shows with the selection and hides when a second tap cancels it.
TEST(TubeTouch, FirstLevelGuideMovesToTheOtherTube) {
    BoardWorld world;
    world.Data->UserData().Level = 1;
    eng::SceneObject* finger = world.Scene().CreateObject<eng::RectTransform>("ClickAnim", world.UI->GetSceneObject());
    world.UI->ClickAnim = finger;
    auto* guide = world.Scene().CreateObject<eng::RectTransform>("GuideText", world.UI->GetSceneObject())->AddComponent<eng::Text>();
    guide->SetAlpha(0);
    world.UI->GuideText = guide;
    world.Lay({0, 0, R, R, 0, 0, 0, R, 0, 0, 0, R});
    world.Tap(world.P(0));
    eng::Vector3 p1 = world.P(1)->GetTransform()->Position();
    EXPECT_NEAR(finger->GetTransform()->Position().x, p1.x, 1e-3f);
    // The finger sits one world unit below the tube's position, not on it.
    EXPECT_NEAR(finger->GetTransform()->Position().y, p1.y - 1.0f, 1e-3f);
    EXPECT_EQ(guide->Alpha(), 1.0f);
    world.Tap(world.P(0));
    EXPECT_EQ(guide->Alpha(), 0.0f);
    world.Tap(world.P(2));
    eng::Vector3 p0 = world.P(0)->GetTransform()->Position();
    EXPECT_NEAR(finger->GetTransform()->Position().x, p0.x, 1e-3f);
}

TEST(TubeTouch, DailyMoveLimitFreezesTheTubes) {
    BoardWorld world;
    world.Game->Mode = GameMode::DailyChallenge;
    world.Game->Max = 1;
    world.Lay({0, 0, R, R, 0, 0, 0, 0, G, G, Y, Y});
    // One recorded move against a maximum of 1 uses up the limit, so the next tap lifts nothing.
    // Emptying the list brings the count back to 0 and the same tap works again, so the freeze
    // depends on the current number of moves and is not a state that sticks.
    world.Game->Moves.emplace_back(0, 1, 1, false);
    world.Tap(world.P(0));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    world.Game->Moves.clear(); // an undo
    world.Tap(world.P(0));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Selected);
}

// Asking to hide the tap has no effect on a tube whose property is TapPipe, while a plain tube
// obeys until the board turns all taps on.
TEST(TubeTouch, ATapTubeAlwaysShowsItsTap) {
    BoardWorld world;
    world.Lay({0, 0, 0, 0, 0, 0, 0, R});
    world.P(0)->pipeProperty = PipeProperty::TapPipe;
    world.P(0)->SetTap(false);
    world.P(1)->SetTap(false);
    EXPECT_TRUE(world.P(0)->tap->ActiveSelf()) << "even empty";
    EXPECT_FALSE(world.P(1)->tap->ActiveSelf());
    world.Board->SetTapShow(true);
    EXPECT_TRUE(world.P(1)->tap->ActiveSelf());
}

// Tube 0 holds two reds, tube 1 one red with room for both, tube 2 two blues that refuse red, and
// tube 3 is full. Tube 0 is the one dragged in every test, and the others serve as targets.
class DragTest : public ::testing::Test {
protected:
    BoardWorld world;
    void SetUp() override { world.Lay({0, 0, R, R, 0, 0, 0, R, 0, 0, B, B, G, G, Y, Y}); }

    // Press on `from`, move to `to` over frames, release there.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps = 12) {
        // The pointer is placed before the press, so the press lands on the starting point and not
        // where an earlier drag ended.
        eng::Input::FeedPointerMove(from);
        eng::Input::FeedPointerDown(from);
        world.Engine.Step(kDt);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the fraction from being cut to 0 by integer division. With 12 steps
            // the pointer covers a twelfth of the way each frame and is at the target before the
            // release.
            eng::Input::FeedPointerMove(eng::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
            world.Engine.Step(kDt);
        }
        eng::Input::FeedPointerUp(to);
        world.Engine.Step(kDt);
        world.Engine.Step(kDt);
    }
};

// Thirty pixels each way, about 42 in all, still count as a tap, so the tube stays selected
// instead of being sent back.
TEST_F(DragTest, ASmallMoveLeavesTheTubeLifted) {
    eng::Vector2 at = world.ScreenPointOf(world.P(0));
    Drag(at, at + eng::Vector2{30, 30});
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Selected);
}

TEST_F(DragTest, ReleaseOverATargetPours) {
    Drag(world.ScreenPointOf(world.P(0)), world.ScreenPointOf(world.P(1)));
    ASSERT_EQ(world.Game->Moves.size(), 1u);
    world.Settle();
    EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{R, R, R}));
}

TEST_F(DragTest, ReleaseOverNothingOrItselfSendsItBack) {
    Drag(world.ScreenPointOf(world.P(0)), {540, 1850});
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    // The tube must be at rest again before its screen point is read for the second drag.
    world.Settle();
    eng::Vector2 at = world.ScreenPointOf(world.P(0));
    Drag(at, at + eng::Vector2{0, 200});
    world.Run(0.3f);
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal) << "released over itself (it followed the finger)";
    EXPECT_NEAR(world.P(0)->GetTransform()->LocalPosition().y, world.P(0)->initPos.y, 0.5f);
}

// The same outcome as tapping a refusing tube that holds liquid: red goes back and blue is lifted
// in its place.
TEST_F(DragTest, ReleaseOverARefusingTubeSelectsIt) {
    Drag(world.ScreenPointOf(world.P(0)), world.ScreenPointOf(world.P(2)));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    EXPECT_EQ(world.P(2)->status, PipeStatusEnum::Selected);
}

TEST_F(DragTest, ReleaseOverACoveredTubeSendsItBack) {
    // Tube 1 would take the red otherwise, as the pouring test shows, so the cloth alone is what
    // stops this pour.
    world.P(1)->SetCloth(G);
    Drag(world.ScreenPointOf(world.P(0)), world.ScreenPointOf(world.P(1)));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal);
    EXPECT_TRUE(world.Game->Moves.empty());
}

// A release that a tap at that point could not make: the tube goes back and nothing pours.
TEST_F(DragTest, AReleaseUnderAPopUpOrTheInputLockPoursNothing) {
    struct Case {
        const char* name;
        std::function<void()> cover, uncover;
    };
    // Declared outside the cases because one lambda creates the card and another destroys it, both
    // through this variable by reference.
    eng::SceneObject* card = nullptr;
    const Case cases[] = {
        {"input lock", [] { Vortan::UI::UIManager::LockInput(true); }, [] { Vortan::UI::UIManager::LockInput(false); }},
        {"pop-up card over the board",
         [&] {
             card = world.Scene().CreateObject<eng::RectTransform>("PopUp", world.Canvas->GetSceneObject());
             auto* rect = card->GetComponent<eng::RectTransform>();
             // Anchors at opposite corners with zero offsets stretch the card over its whole
             // parent, so it covers the target wherever the tube stands.
             rect->SetAnchorMin({0, 0});
             rect->SetAnchorMax({1, 1});
             rect->SetOffsetMin({0, 0});
             rect->SetOffsetMax({0, 0});
             card->AddComponent<eng::Image>()->SetColor({0, 0, 0, 0.5f});
         },
         [&] { world.Scene().DestroyImmediate(card); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Vector2 from = world.ScreenPointOf(world.P(0)), to = world.ScreenPointOf(world.P(1));
        eng::Input::FeedPointerMove(from);
        eng::Input::FeedPointerDown(from);
        world.Engine.Step(kDt);
        for (int i = 1; i <= 12; ++i) {
            eng::Input::FeedPointerMove(eng::Vector2::LerpUnclamped(from, to, i / 12.0f));
            world.Engine.Step(kDt);
        }
        // The press and the drag have to happen uncovered, so that the tube is really lifted and
        // only the release meets the cover.
        c.cover(); // opens while the finger holds the tube over its target
        eng::Input::FeedPointerUp(to);
        world.Engine.Step(kDt);
        world.Engine.Step(kDt);
        world.Run(0.4f);
        EXPECT_TRUE(world.Game->Moves.empty()) << "nothing poured";
        EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal) << "the tube went back";
        EXPECT_NEAR(world.P(0)->GetTransform()->LocalPosition().y, world.P(0)->initPos.y, 0.5f);
        // Both cases share the fixture's world, so an unchanged target also means that the second
        // case starts from the same layout.
        EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{R})) << "the target is untouched";
        // The cover is taken away before settling, otherwise the input lock or the card would
        // carry over into the next case and its press.
        c.uncover();
        world.Settle();
    }
}

} // namespace
} // namespace boardtest
