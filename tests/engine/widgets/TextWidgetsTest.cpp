/*
 * Types into an input field and taps through a dropdown by way of the simulated keyboard and
 * pointer, checking filtering, focus, limits and the events reported. Input is fed first and takes
 * effect in the frame that follows, so the helpers each run frames themselves. Both tests place a
 * text label over the tapped box and keep it out of raycasts, so that the widget beneath receives
 * the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/UITestScene.h"

using namespace eng;
using vw::test::PointerScript;
using vw::test::UITestScene;

namespace {

class TextWidgetsTest : public ::testing::Test {
protected:
    UITestScene world;
    PointerScript pointer{world};

    void Type(const std::string& text) {
        Input::FeedText(text);
        world.Frame();
    }
    // The key goes down and up in separate frames, so the press is seen in a frame of its own
    // before the release arrives.
    void Key(KeyCode key) {
        Input::FeedKeyDown(key);
        world.Frame();
        Input::FeedKeyUp(key);
        world.Frame();
    }
};

} // namespace

TEST_F(TextWidgetsTest, IntegerFieldTakesTypedDigitsOnlyWhileFocused) {
    Image* box = world.ImageBox("Field", nullptr, {0, 0, 200, 40});
    auto* field = box->GetSceneObject()->AddComponent<InputField>();
    auto* label = world.Box("Label", box->GetSceneObject(), {0, 0, 200, 40})->GetSceneObject()->AddComponent<Text>();
    label->RaycastTarget = false;
    field->textComponent = label;
    field->contentType = InputContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    Type("12");
    EXPECT_EQ(field->GetText(), "") << "not focused: typing goes nowhere";

    pointer.Tap({100, 20});
    EXPECT_TRUE(field->IsFocused());
    // The letter is dropped, leaving "-12". From the next feed the minus is refused because it is
    // not in front, 3 fits as the fourth character, and 4 and 5 exceed the limit.
    Type("-1a2");
    Type("-345");
    EXPECT_EQ(field->GetText(), "-123") << "letters and a second minus dropped, four characters at most";
    EXPECT_EQ(label->GetText(), "-123");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "-12");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-12"}));
    // One report per feed that changed the text, not one per character; ending the edit with
    // Return adds none.
    EXPECT_EQ(changes, (std::vector<std::string>{"-12", "-123", "-12"}));

    // Focus again, then a tap elsewhere ends the edit.
    pointer.Tap({100, 20});
    pointer.Tap({300, 500});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.size(), 2u);

    field->contentType = InputContentType::Standard;
    field->characterLimit = 3;
    // The é takes two bytes in UTF-8, so the three characters kept are four bytes long. The limit
    // holds for text set from code too, without focus.
    field->SetText("héllo");
    EXPECT_EQ(field->GetText(), "hél") << "the limit counts characters, not bytes";
}

TEST_F(TextWidgetsTest, DropdownOpensChoosesAndCloses) {
    Image* box = world.ImageBox("Language", nullptr, {100, 600, 200, 40});
    auto* dropdown = box->GetSceneObject()->AddComponent<Dropdown>();
    auto* caption = world.Box("Caption", box->GetSceneObject(), {0, 0, 200, 40})->GetSceneObject()->AddComponent<Text>();
    caption->RaycastTarget = false;
    dropdown->captionText = caption;
    dropdown->AddOptions({"English", "Deutsch", "Français"});
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    // Adding options is enough to show the first one in the caption.
    EXPECT_EQ(caption->GetText(), "English");

    pointer.Tap({200, 620});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The box's bottom edge is at y = 600, so the third row spans 520 down to 480 and the next
    // tap, at 500, hits its middle.
    ASSERT_EQ(dropdown->OptionItems().size(), 3u);
    // Rows of 40 hang below the box: the third is 80 to 120 below its bottom edge.
    pointer.Tap({200, 600 - 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Français");
    EXPECT_EQ(chosen, (std::vector<int>{2}));

    pointer.Tap({200, 620});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Closing through the blocker leaves the value as it was and reports nothing.
    pointer.Tap({20, 20}); // the blocker
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(chosen.size(), 1u);

    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2) << "out-of-range values clamp to the last option";
}
