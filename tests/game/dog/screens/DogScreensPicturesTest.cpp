// The pet's screens drawn as a player sees them, in the shapes the game supports: 1080 x 1920,
// 720 x 1600 with insets, 3:4 and 21:9 (the guide, the hint, the end screen's first page, the
// thanks page, the closed and the opened gift). Each picture also checks that its buttons lie
// wholly inside the safe area.
#include "tests/game/dog/screens/DogScreensWorld.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/support/ScreenRect.h"

namespace {

using namespace dogscreens;

using pictureshapes::Shape;
using vw::test::ScreenRect;

// Overload for any component beside the RectTransform version brought in by the using declaration.
// The cast is static and unchecked, so the widget must stand on a RectTransform.
eng::Rect ScreenRect(eng::Component* widget) { return ScreenRect(static_cast<eng::RectTransform*>(widget->GetTransform())); }

// Reads the safe area of the world alive at the call, so it has to run before that world's block
// ends. One unit of slack on each side absorbs rounding: with a safe area from 0 to 1080, a right
// edge at 1081 still passes and 1082 fails.
void ExpectInside(std::initializer_list<eng::Component*> parts) {
    const eng::Rect safe = eng::Screen::SafeArea();
    for (eng::Component* part : parts) {
        const eng::Rect r = ScreenRect(part);
        const std::string name = part->GetSceneObject()->Name();
        EXPECT_GE(r.x, safe.x - 1) << name;
        EXPECT_LE(r.x + r.width, safe.x + safe.width + 1) << name;
        EXPECT_GE(r.y, safe.y - 1) << name;
        EXPECT_LE(r.y + r.height, safe.y + safe.height + 1) << name;
    }
}

TEST(DogScreenshots, EveryScreenInEveryShape) {
    for (const Shape& shape : pictureshapes::kScreenShapes) {
        SCOPED_TRACE(shape.name);
        const std::string suffix = std::string("_") + shape.name;
        {
            // Each block owns its world and destroys it at the closing brace, because a world sets
            // up process-wide services and the next one needs them fresh.
            DogWorld w([](UserData& u) { u.dogLevel = 1; }, {shape.w, shape.h}, shape.top, shape.bottom);
            DogGuideUIForm* guide = w.Open<DogGuideUIForm>(5.0f);
            EXPECT_TRUE(w.World->Shot("dog_guide" + suffix));
            ExpectInside({guide->nextButton.Get(), guide->textBack.Get(), guide->hintText.Get(), guide->bubble2.Get()});
        }
        {
            DogWorld w([](UserData& u) { u.dogLevel = 2; }, {shape.w, shape.h}, shape.top, shape.bottom);
            DogHintUIForm* hint = w.Open<DogHintUIForm>(3.0f);
            EXPECT_TRUE(w.World->Shot("dog_hint" + suffix));
            ExpectInside({hint->nextButton.Get(), hint->textArea.Get(), hint->slider.Get()});
        }
        {
            // The end screen picks its page from dogLevel: 2 gives the first page with the case1
            // widgets, 3 gives the thanks page below.
            DogWorld w([](UserData& u) { u.dogLevel = 2; }, {shape.w, shape.h}, shape.top, shape.bottom);
            DogLevelEndUIForm* end = w.Open<DogLevelEndUIForm>(4.2f);
            EXPECT_TRUE(w.World->Shot("dog_end" + suffix));
            ExpectInside({end->case1_nextBtn.Get(), end->case1_hint.Get(), end->slider.Get(), end->case1_bubble2.Get()});
        }
        {
            // Three pictures share this world because the gift pages are reached by touch:
            // Continue leads from the thanks to the closed gift, Collect opens it. Reordering the
            // touches would photograph the wrong page.
            DogWorld w([](UserData& u) { u.dogLevel = 3; }, {shape.w, shape.h}, shape.top, shape.bottom);
            DogLevelEndUIForm* end = w.Open<DogLevelEndUIForm>(7.2f);
            EXPECT_TRUE(w.World->Shot("dog_thanks" + suffix));
            ExpectInside({end->case2_continueBtn.Get(), end->case2_textAreaCg.Get()});
            w.World->Touch(end->case2_continueBtn.Get(), 1.6f);
            EXPECT_TRUE(w.World->Shot("dog_gift_closed" + suffix));
            ExpectInside({end->giftCollectBtn.Get()});
            w.World->Touch(end->giftCollectBtn.Get(), 4.2f);
            EXPECT_TRUE(w.World->Shot("dog_gift_open" + suffix));
            ExpectInside({end->giftNextBtn.Get(), end->giftDoubleRewardBtn.Get(), end->giftText.Get()});
        }
    }
}

} // namespace
