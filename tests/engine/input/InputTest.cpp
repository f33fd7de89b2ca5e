/*
 * Checks how raw events fed between frames turn into the state that a frame can poll. Fed events
 * wait until BeginFrame, which applies them and drops the previous frame's one-frame facts:
 * presses, releases, typed text and scrolling. What is held carries over from frame to frame until
 * its release is fed. The tests therefore alternate feeding and BeginFrame, and read the state in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace eng;

namespace {

// Input is static, so it is reset before each test, and after it as well to leave nothing held for
// other tests in the same run.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

} // namespace

TEST_F(InputTest, PressIsDownForOneFrameThenHeldUntilRelease) {
    Input::FeedPointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing applies before the frame begins";
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition().x, 10.0f);
    EXPECT_EQ(Input::MousePosition().y, 20.0f);

    Input::BeginFrame();
    // The press itself lasts a single frame, while the held state goes on without any new event.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::FeedPointerUp({12, 20});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TapWithinOneFrameStillReportsDownAndUp) {
    Input::FeedPointerDown({5, 5});
    Input::FeedPointerUp({5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Down and up can both be true in one frame; the held state shows only how the frame ended.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, HeldButtonIsOneTouchAndExtraFingersAddToIt) {
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::FeedPointerDown({100, 200});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    // The first finger moves in the same frame in which the second lands, so its delta of (10, 0)
    // must not be disturbed by the new touch.
    Input::FeedPointerMove({110, 200});
    Input::FeedTouchDown(7, {300, 300});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    // Touches are read by index, and the id given when feeding is kept apart from it: finger 7
    // sits at index 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    Input::FeedTouchUp(7, {300, 300});
    Input::BeginFrame();
    // Lifting the extra finger leaves the held button as the one remaining touch.
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::FeedPointerUp({110, 200});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, EscapeReadsAsBackKeyForExactlyOneFrame) {
    Input::FeedKeyDown(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));

    // Key repeat from the window sends more downs while held: not a second press.
    Input::FeedKeyDown(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    Input::FeedKeyUp(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, TypedTextAndScrollLastOneFrame) {
    Input::FeedText("ab");
    // Text fed in several pieces within a frame is joined in order, and a character outside ASCII
    // comes through whole.
    Input::FeedText("ç");
    Input::FeedScroll({0, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "abç");
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    // A frame with nothing fed empties both values rather than repeating the last ones.
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}
