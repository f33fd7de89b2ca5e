// The debug panel over the game screen: its toggle stands clear of the screen's top-left
// buttons, and its props button refreshes every prop label.
#include <set>

#include "engine/ui/ImmediateGui.h"
#include "game/Debug/ZembraDebugCtrl.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UndoBtn.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

// Records the areas of a pass; clicks nothing.
class AreaGui : public eng::ImmediateGui {
public:
    explicit AreaGui(eng::Vector2 screen) : m_Screen(screen) {}
    // Areas are kept in call order, so the entry at index 0 is the one the panel begins first.
    void BeginArea(float x, float y, float w, float h) override { Areas.push_back({x, y, w, h}); }
    void EndArea() override {}
    void BeginHorizontal() override {}
    void EndHorizontal() override {}
    // Answering false means no press is ever reported, so a pass lays the panel out without
    // running a button's action.
    bool Button(std::string_view, float, float, float) override { return false; }
    std::string TextField(std::string_view text, float, float, float) override { return std::string(text); }
    float ScreenWidth() const override { return m_Screen.x; }
    float ScreenHeight() const override { return m_Screen.y; }
    std::vector<eng::Rect> Areas;

private:
    eng::Vector2 m_Screen;
};

// The pixel rect (origin top-left) of a widget.
eng::Rect TopDown(eng::Component* widget, float screenHeight) {
    // The widget must sit on a RectTransform, because the cast is unchecked. Its two opposite
    // local corners go through world space to the canvas's screen pixels, so scaling and anchoring
    // are included.
    auto* rect = static_cast<eng::RectTransform*>(widget->GetTransform());
    const eng::Rect local = rect->GetRect();
    eng::Canvas* canvas = eng::Canvas::Of(rect->GetSceneObject());
    eng::Vector3 a = rect->TransformPoint({local.x, local.y, 0});
    eng::Vector3 b = rect->TransformPoint({local.x + local.width, local.y + local.height, 0});
    eng::Vector2 p = canvas->WorldToScreen({a.x, a.y}), q = canvas->WorldToScreen({b.x, b.y});
    // Canvas pixels count up from the bottom and the gui's count down from the top, so y is
    // flipped. On a 960 high screen, corners at y 840 and 900 give a top of 960 - 900 = 60 and a
    // height of 60. Min, max and abs keep this right whichever corner comes out lower.
    return {std::min(p.x, q.x), screenHeight - std::max(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}

TEST(DebugPanelOnScreen, TheToggleStandsClearOfTheTopLeftButtonsOnEveryShape) {
    struct Shape {
        eng::Vector2 size;
        float top;
    };
    // The second number is the safe area's top inset. The last two shapes have one, which the
    // toggle's place must allow for.
    for (const Shape& s : {Shape{{540, 960}, 0}, Shape{{720, 1600}, 80}, Shape{{1080, 2520}, 110}}) {
        SCOPED_TRACE(s.size.x);
        ScreenWorld world(s.size, 12, nullptr, s.top, 0);
        auto* window = DebugCtrl::Show<ZembraDebugCtrl>();
        ASSERT_NE(window, nullptr);
        AreaGui gui(s.size);
        window->OnGUI(gui);
        ASSERT_EQ(gui.Areas.size(), 1u);
        // The gui records areas but no control sizes, so the toggle's 120 by 80 is written here
        // and must match what the panel draws.
        const eng::Rect toggle{gui.Areas[0].x, gui.Areas[0].y, 120, 80}; // the first control of the area
        for (eng::Component* button : {static_cast<eng::Component*>(world.Form->Setting.Get()),
                                       static_cast<eng::Component*>(world.Form->Back.Get())}) {
            const eng::Rect r = TopDown(button, s.size.y);
            EXPECT_GE(toggle.y, r.y + r.height) << "the toggle lies below the button";
        }
        // On the 960 high screen the quarter is 240, so an 80 high toggle may start at 160 at the
        // lowest.
        EXPECT_LE(toggle.y + toggle.height, s.size.y * 0.25f) << "and still near the top";
        DebugCtrl::Hide();
        world.Engine->RunFrames(1);
    }
}

TEST(DebugPanelOnScreen, PropsPlusNinetyNineRefreshesEveryPropLabel) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) {
        u.Undo = 1;
        u.Tap = 2;
        u.AddPipe = 3;
    });
    auto* window = DebugCtrl::Show<ZembraDebugCtrl>();
    ASSERT_NE(window, nullptr);
    // The labels are read with no frame run in between, so AddTools itself must refresh them. 99
    // is added to each stock: 1, 2 and 3 become 100, 101 and 102.
    window->AddTools();
    EXPECT_EQ(world.Form->UndoBtn->txt->GetText(), "100");
    EXPECT_EQ(world.Form->TapBtn->txt->GetText(), "101");
    EXPECT_EQ(world.Form->AddPipeBtn->txt->GetText(), "102");
    DebugCtrl::Hide();
    world.Engine->RunFrames(1);
}

} // namespace
