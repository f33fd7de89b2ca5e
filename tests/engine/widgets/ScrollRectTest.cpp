/*
 * Runs a scroll rect through simulated pointer input and whole frames: flicking, pulling past the
 * end, setting normalized positions and sharing a press with a button inside the list. Each test
 * moves the finger or sets a position, steps the world where motion has to play out, and reads the
 * result from the content's anchored y. Inertia and elastic movement stay at their defaults, so
 * frames after a release matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/input/UITestScene.h"

using namespace eng;
using vw::test::PointerScript;
using vw::test::UITestScene;

namespace {

// A 200 x 200 view at (100, 100) over a 1000-high column anchored to its top edge.
class ScrollRectTest : public ::testing::Test {
protected:
    UITestScene world;
    PointerScript pointer{world};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        Image* view = world.ImageBox("View", nullptr, {100, 100, 200, 200});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = world.Box("Content", view->GetSceneObject(), {0, 0, 0, 0});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        world.Frame();
    }
    // Distance scrolled from the top: 0 there, 1000 - 200 = 800 at the bottom, and negative while
    // the list is pulled past its top.
    float Y() const { return content->AnchoredPosition().y; }
};

} // namespace

TEST_F(ScrollRectTest, FlickGlidesAndComesToRest) {
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    // A fast upward flick: 20 px a frame.
    pointer.Press({200, 150});
    for (int i = 1; i <= 8; ++i)
        pointer.Move({200, 150.0f + 20.0f * i});
    // Taken before the release, so that the drag's own travel can be told apart from the glide
    // that follows.
    float atRelease = Y();
    pointer.Release({200, 310});
    EXPECT_GT(atRelease, 100.0f);
    EXPECT_GT(scroll->Velocity().y, 500.0f) << "release velocity follows the finger";

    int frames = 0;
    // The velocity has to reach exactly zero to end the loop; the cap of 600 frames turns an
    // endless glide into a failure instead of a hang.
    while (scroll->Velocity().y != 0.0f && frames < 600) {
        world.Frame();
        ++frames;
    }
    EXPECT_LT(frames, 600) << "the glide ends";
    EXPECT_GT(Y(), atRelease + 50.0f) << "and carried the list on";
    EXPECT_LE(Y(), 800.0f + 0.5f) << "never resting past the bottom end";
    float rest = Y();
    world.Frame();
    EXPECT_EQ(Y(), rest);
    EXPECT_GT(changes, 5);
}

TEST_F(ScrollRectTest, PullPastTheTopStretchesAndSpringsBack) {
    pointer.Press({200, 250});
    // The finger travels 10 x 15 = 150 px, while the stretch must stay short of 140.
    for (int i = 1; i <= 10; ++i)
        pointer.Move({200, 250.0f - 15.0f * i}); // pulling down at the top
    float stretched = Y();
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -140.0f) << "the rubber band gives less than the finger travelled";
    pointer.Release({200, 100});
    for (int i = 0; i < 120; ++i)
        world.Frame();
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    // Normalized 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
    // A quarter of the way down from the top: (1 - 0.75) x 800 = 200.
    scroll->SetVerticalNormalizedPosition(0.75f);
    EXPECT_NEAR(Y(), 200.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
}

TEST_F(ScrollRectTest, ButtonInsideTheListClicksOnATapButNotWhenTheFingerScrolls) {
    Image* cell = world.ImageBox("Play", content->GetSceneObject(), {50, 0, 100, 100});
    auto* r = static_cast<RectTransform*>(cell->GetTransform());
    // Anchored to the content's top left corner, so the button travels with the list as it
    // scrolls.
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({0, 1});
    r->SetPivot({0, 1});
    r->SetAnchoredPosition({50, -50}); // screen (150..250, 150..250)
    auto* button = cell->GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    pointer.Tap({200, 200});
    EXPECT_EQ(clicks, 1);

    pointer.Press({200, 200});
    pointer.Move({200, 220});
    pointer.Move({200, 260});
    EXPECT_TRUE(scroll->IsDragging()) << "the drag bubbles from the button to the list";
    // The button has moved up along with the finger, so the release can still land on it; it is
    // the drag that keeps this from counting as a click.
    pointer.Release({200, 260});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), 0.0f);
}
