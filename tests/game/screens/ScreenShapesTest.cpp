// Every portrait shape from 3:4 to 21:9, with and without a notch: every tube and every widget
// of the game screen lies inside the screen, and the bars inside its safe area. Pictures at
// 3:4, 9:16 and 21:9 are written next to the build's resource folder.
#include "game/UI/AddPipeBtn.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UndoBtn.h"
#include "tests/game/screens/ScreenWorld.h"
#include "tests/support/ScreenRect.h"

namespace {

using vw::test::ScreenRect;
eng::Rect OnScreen(eng::RectTransform* rect) { return ScreenRect(rect); }

// A screen in pixels with its safe-area insets; `picture` saves a screenshot of it.
struct Shape {
    const char* name;
    float w, h, top, bottom;
    bool picture;
};

TEST(ScreenShapes, EveryTubeAndWidgetFitsEveryPortraitShape) {
    const Shape shapes[] = {
        {"3x4", 1080, 1440, 0, 0, true},     {"9x16", 1080, 1920, 0, 0, true}, {"9x19.5", 1080, 2340, 90, 50, false},
        {"9x20", 1080, 2400, 100, 60, false}, {"21x9", 1080, 2520, 110, 60, true}, {"720x1600", 720, 1600, 80, 40, true},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        // Level 40 has two rows of tubes.
        ScreenWorld world({s.w, s.h}, 40, nullptr, s.top, s.bottom);
        world.Engine->RunFrames(3);
        ASSERT_GT(world.Board()->PipeCount(), 5);
        const float slack = 2;
        auto inside = [&](eng::Rect r, float top, float bottom, const std::string& what) {
            EXPECT_GE(r.x, -slack) << what;
            EXPECT_LE(r.x + r.width, s.w + slack) << what;
            EXPECT_GE(r.y, bottom - slack) << what;
            EXPECT_LE(r.y + r.height, s.h - top + slack) << what;
        };
        for (int i = 0; i < world.Board()->PipeCount(); ++i)
            inside(OnScreen(world.Board()->PipeAt(i)->Rect.Get()), s.top, s.bottom, "tube " + std::to_string(i));
        GameUIForm& f = *world.Form;
        std::vector<std::pair<std::string, eng::Component*>> widgets = {
            {"settings", f.Setting.Get()}, {"daily", f.DailyChallenge.Get()}, {"map", f.specialLevel.Get()},
            {"coins", f.coinFrame.Get()},  {"undo", f.UndoBtn.Get()},         {"tap", f.TapBtn.Get()},
            {"tube", f.AddPipeBtn.Get()},  {"restart", f.RestartBtn.Get()},   {"level", f.LevelText.Get()}};
        for (auto& [name, widget] : widgets)
            inside(OnScreen(static_cast<eng::RectTransform*>(widget->GetTransform())), s.top, s.bottom, name);
        // The tubes stay clear of the top bar and the prop row.
        float barBottom = OnScreen(static_cast<eng::RectTransform*>(f.LevelText->GetTransform())).y;
        float rowTop = OnScreen(static_cast<eng::RectTransform*>(f.UndoBtn->GetTransform())).y +
                       OnScreen(static_cast<eng::RectTransform*>(f.UndoBtn->GetTransform())).height;
        for (int i = 0; i < world.Board()->PipeCount(); ++i) {
            eng::Rect r = OnScreen(world.Board()->PipeAt(i)->Rect.Get());
            EXPECT_LE(r.y + r.height, barBottom + slack) << "tube " << i << " under the caption";
            EXPECT_GE(r.y, rowTop - slack) << "tube " << i << " over the prop row";
        }
        if (s.picture) {
            EXPECT_TRUE(world.Shot(std::string("game_shape_") + s.name));
        }
    }
}

// With a banner up the game screen stands on the banner: every tube and every prop button lies
// above its strip, on every shape, for a level of two full rows.
TEST(ScreenShapes, WithTheBannerUpEveryTubeAndPropButtonStandsAboveIt) {
    const Shape shapes[] = {
        {"768x1024_3x4", 768, 1024, 0, 0, false}, {"540x960", 540, 960, 0, 0, true},
        {"720x1280", 720, 1280, 0, 0, true},      {"1080x1920", 1080, 1920, 0, 0, false},
        {"720x1600_inset", 720, 1600, 80, 40, false}, {"1080x2520_9x21", 1080, 2520, 110, 60, true},
        {"1080x2520_tall_inset", 1080, 2520, 110, 200, false},
    };
    constexpr int bannerPixels = 150;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 500, nullptr, s.top, s.bottom);
        ADBannerUIForm::ShowStrip(bannerPixels);
        world.Engine->RunFrames(3);
        ASSERT_GT(world.Board()->PipeCount(), 5) << "two rows";
        auto* banner = Vortan::UI::UIManager::I()->GetUI<ADBannerUIForm>();
        ASSERT_NE(banner, nullptr);
        const eng::Rect strip = OnScreen(banner->strip.Get());
        ASSERT_NEAR(strip.y + strip.height, bannerPixels, 1.5f) << "the strip is up";
        const float floor = std::max<float>(bannerPixels, s.bottom);
        const float slack = 1;
        for (int i = 0; i < world.Board()->PipeCount(); ++i) {
            eng::Rect r = OnScreen(world.Board()->PipeAt(i)->Rect.Get());
            EXPECT_GE(r.y, floor - slack) << "tube " << i;
            EXPECT_LE(r.y + r.height, s.h - s.top + slack) << "tube " << i;
        }
        GameUIForm& f = *world.Form;
        for (auto& [name, widget] : std::vector<std::pair<std::string, eng::Component*>>{
                 {"undo", f.UndoBtn.Get()}, {"tap", f.TapBtn.Get()}, {"tube", f.AddPipeBtn.Get()},
                 {"restart", f.RestartBtn.Get()}})
            EXPECT_GE(OnScreen(static_cast<eng::RectTransform*>(widget->GetTransform())).y, floor - slack) << name;
        if (s.picture) {
            EXPECT_TRUE(world.Shot(std::string("game_banner_") + s.name));
        }
    }
}

} // namespace
