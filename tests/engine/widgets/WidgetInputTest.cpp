/*
 * Presses, taps and drags buttons, toggles and a slider through a simulated pointer and checks
 * their values, tints and events. Each test builds its widgets in a fresh world, hooks up
 * listeners that count or record, and then compares state and reports after each gesture. Most
 * results are read right after the pointer call; the toggle test first runs a frame to let its
 * group start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/input/UITestScene.h"

using namespace eng;
using vw::test::PointerScript;
using vw::test::UITestScene;

namespace {

class WidgetInputTest : public ::testing::Test {
protected:
    UITestScene world;
    PointerScript pointer{world};
};

} // namespace

TEST_F(WidgetInputTest, ButtonClicksOnlyWhileInteractableAndTintsWhilePressed) {
    Image* img = world.ImageBox("Ok", nullptr, {0, 0, 100, 50});
    // A green of 0.5 shows whether the tint is multiplied in or simply replaces the colour; with 1
    // both would look the same.
    img->SetColor({1, 0.5f, 0.5f, 1});
    auto* button = img->GetSceneObject()->AddComponent<Button>();
    // Without a fade the tint is complete at once and can be read with no frames in between.
    button->colors.fadeDuration = 0.0f;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    pointer.Press({50, 25});
    EXPECT_FLOAT_EQ(img->GetColor().g, 0.5f * button->colors.pressedColor.g) << "pressed tint multiplies the colour";
    pointer.Release({50, 25});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(img->GetColor().g, 0.5f * button->colors.selectedColor.g)
        << "after the press it shows the selected tint of its own colour";

    button->SetInteractable(false);
    pointer.Tap({50, 25});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    auto* group = img->GetSceneObject()->AddComponent<CanvasGroup>();
    // The button's own flag is on again, so only the group can block this tap. The group sits on
    // the button's own object, which counts as being above it.
    group->Interactable = false;
    pointer.Tap({50, 25});
    EXPECT_EQ(clicks, 1) << "a non-interactable canvas group above disables the button";
}

TEST_F(WidgetInputTest, ToggleGroupKeepsExactlyOneOn) {
    SceneObject* groupObj = world.Box("Tabs", nullptr, {0, 0, 300, 100})->GetSceneObject();
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> reports(3, 0);
    for (int i = 0; i < 3; ++i) {
        Image* img = world.ImageBox("Tab", groupObj, {100.0f * i, 0, 100, 100});
        Image* check = world.ImageBox("Check", img->GetSceneObject(), {10, 10, 20, 20});
        auto* t = img->GetSceneObject()->AddComponent<Toggle>();
        t->graphic = check;
        t->SetGroup(group);
        // Each slot adds 1 when its toggle goes on and takes 1 away when it goes off. The index is
        // captured by value, since the loop variable is gone by the time the listener runs.
        t->onValueChanged.AddListener([&reports, i](bool on) { reports[static_cast<size_t>(i)] += on ? 1 : -1; });
        toggles.push_back(t);
    }
    world.Frame(); // the group's start turns the first on
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    pointer.Tap({150, 50});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // The first toggle was reported on at the start and off now, 1 - 1 = 0; the second was
    // reported on once and the third not at all.
    EXPECT_EQ(reports, (std::vector<int>{1 - 1, 1, 0}));
    EXPECT_FLOAT_EQ(toggles[0]->graphic->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(toggles[1]->graphic->Alpha(), 1.0f);

    pointer.Tap({150, 50});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on cannot be switched off";

    group->allowSwitchOff = true;
    pointer.Tap({150, 50});
    EXPECT_FALSE(group->AnyTogglesOn());

    // Nothing is on at this point. Toggle 2 goes on quietly, then toggle 0 does and pushes it off
    // again.
    toggles[2]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[2]->IsOn()) << "quiet changes keep the group exclusive too";
    EXPECT_EQ(reports[2], 0);
}

TEST_F(WidgetInputTest, SliderValueFollowsTheDrag) {
    // Bar from x = 100 to 300; a handle area of the same size holds the handle.
    SceneObject* bar = world.ImageBox("Bar", nullptr, {100, 100, 200, 20})->GetSceneObject();
    auto* slider = bar->AddComponent<Slider>();
    RectTransform* fillArea = world.Box("FillArea", bar, {0, 0, 200, 20});
    RectTransform* fill = world.Box("Fill", fillArea->GetSceneObject(), {0, 0, 0, 0});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({0, 1});
    // With no size of its own, the fill is exactly as wide as its anchors span, so the slider can
    // size it by moving an anchor.
    fill->SetSizeDelta({0, 0});
    RectTransform* handleArea = world.Box("HandleArea", bar, {0, 0, 200, 20});
    RectTransform* handle = world.Box("Handle", handleArea->GetSceneObject(), {0, 0, 20, 20});
    handle->SetPivot({0.5f, 0.5f});
    handle->SetAnchoredPosition({0, 0});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // 50 of the bar's 200 px is 0.25, and 0.25 x 10 = 2.5.
    pointer.Press({150, 110}); // a quarter along: jumps there
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    // 3 px of 200 is 1.5% of the range, or 0.15 on top of 2.5.
    pointer.Move({153, 110}); // a slider drags from the first pixel
    EXPECT_NEAR(slider->Value(), 2.65f, 1e-4f);
    pointer.Move({400, 110}); // past the end clamps
    pointer.Release({400, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 1.0f);
    // The press and the two moves report once each; the release at the same point changes nothing
    // and adds no report.
    ASSERT_EQ(changes.size(), 3u);

    slider->SetWholeNumbers(true);
    slider->SetDirection(SliderDirection::RightToLeft);
    pointer.Tap({160, 110}); // 30% from the left is 70% of a right-to-left bar
    EXPECT_FLOAT_EQ(slider->Value(), 7.0f);
    // A right-to-left fill grows from the right edge, so its left anchor marks the value: 1 - 0.7
    // = 0.3.
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.3f);
}
