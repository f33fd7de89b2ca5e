// The safe-area fitter: anchors as fractions of the whole display, refitted at the end of the
// frame in which the safe area changes, and left alone while it does not.
#include "tests/packages/ui/UIWorld.h"

#include "engine/platform/Screen.h"
#include "packages/com.vortan.ui/Runtime/Component/SafeArea.h"

namespace uitest {
namespace {

using Vortan::UI::Component::SafeArea;

// Each case gets its own UIWorld. The fit is read right after the component is added, with no
// frame run between.
TEST(SafeArea, AnchorsAreTheSafeAreaAsFractionsOfTheDisplay) {
    struct Case {
        const char* name;
        int width, height, displayWidth, displayHeight;
        float left, right, top, bottom;
        eng::Vector2 min, max;
    };
    // The insets are measured from the edges of the window, the anchors from those of the display.
    // With the notch, the top anchor is (1920 - 96) / 1920 = 0.95 and the bottom one 48 / 1920 =
    // 0.025. In the half-size window the top is (960 - 60) / 1920 = 0.46875, so dividing by the
    // window's own height would give a wrong result.
    const Case cases[] = {
        {"the whole display", 1080, 1920, 1080, 1920, 0, 0, 0, 0, {0, 0}, {1, 1}},
        {"a notch and a home bar", 1080, 1920, 1080, 1920, 0, 0, 96, 48, {0, 0.025f}, {1, 0.95f}},
        {"rounded corners at the sides", 1080, 2340, 1080, 2340, 54, 54, 0, 0, {0.05f, 0}, {0.95f, 1}},
        {"a window half the display's size", 540, 960, 1080, 1920, 0, 0, 60, 0, {0, 0}, {0.5f, 0.46875f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWorld w;
        eng::Screen::SetResolution(c.width, c.height);
        eng::Screen::SetDisplaySize(c.displayWidth, c.displayHeight);
        eng::Screen::SetSafeAreaInsets(c.left, c.right, c.top, c.bottom);
        eng::SceneObject* o = w.Engine.GetScene().CreateObject<eng::RectTransform>("Content", w.UI().DefaultRoot()->GetSceneObject());
        auto* r = Rect(o);
        // A size delta other than zero, so that the check below shows the fitter clearing it as
        // well as setting the anchors.
        r->SetSizeDelta({10, 10});
        o->AddComponent<SafeArea>();
        EXPECT_NEAR(r->AnchorMin().x, c.min.x, 1e-6f);
        EXPECT_NEAR(r->AnchorMin().y, c.min.y, 1e-6f);
        EXPECT_NEAR(r->AnchorMax().x, c.max.x, 1e-6f);
        EXPECT_NEAR(r->AnchorMax().y, c.max.y, 1e-6f);
        EXPECT_EQ(r->SizeDelta().x, 0.0f);
        // The screen values are static and outlive the world, so they are reset before the next
        // case or test.
        eng::Screen::Reset();
    }
}

TEST(SafeArea, RefitsInTheFrameItChangesAndOtherwiseLeavesTheRectAlone) {
    UIWorld w;
    eng::Screen::SetDisplaySize(1080, 1920);
    eng::SceneObject* o = w.Engine.GetScene().CreateObject<eng::RectTransform>("Content", w.UI().DefaultRoot()->GetSceneObject());
    auto* fitter = o->AddComponent<SafeArea>();
    auto* r = Rect(o);
    // Moved by hand: an unchanged safe area never refits, so the hand's value stays.
    r->SetAnchorMax({0.7f, 0.7f});
    w.Engine.RunFrames(3, kDt);
    EXPECT_EQ(r->AnchorMax().x, 0.7f);

    // Taking 192 off the top of 1920 leaves 1728, and 1728 / 1920 = 0.9. The x anchor returns from
    // 0.7 to 1 although only the height changed: a refit writes the whole anchor.
    eng::Screen::SetSafeAreaInsets(0, 0, 192, 0);
    w.Engine.RunFrames(1, kDt);
    EXPECT_EQ(r->AnchorMax().x, 1.0f);
    EXPECT_NEAR(r->AnchorMax().y, 0.9f, 1e-6f);
    EXPECT_EQ(fitter->safeArea.height, 1728.0f);
    eng::Screen::Reset();
}

} // namespace
} // namespace uitest
