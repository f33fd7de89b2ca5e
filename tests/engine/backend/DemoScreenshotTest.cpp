#include <gtest/gtest.h>

#include <filesystem>

#include "apps/game/DemoCanvas.h"
#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

// Pixels in the box that stand out from the panel's white: the ink of a text line.
int InkPixels(const SdlOffscreenRenderer& r, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = r.PixelAt(x, y);
            n += (c.r + c.g + c.b) < 2.0f;
        }
    return n;
}

} // namespace

// The demo canvas has Latin, Arabic, Devanagari, Thai and CJK texts on a sliced panel, tubes
// and a radial fill; the PNG is left under the build folder to look at.
TEST(DemoScreenshot, EveryTextLineHasInkAndThePanelTubesAndFillAreWhereTheyBelong) {
    DemoCanvas demo;
    ASSERT_TRUE(demo.Load(vw::test::AssetBuildDir().string())) << "build vw_assets first";
    DrawList list;
    demo.Build(list, 540, 960, 0.0f);

    std::filesystem::path out = vw::test::AssetBuildDir().parent_path() / "screenshots" / "demo_canvas.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(Screenshot::Capture(list, 540, 960, out.string()));
    ASSERT_TRUE(std::filesystem::file_size(out) > 10000);

    SdlOffscreenRenderer r(540, 960);
    r.BeginFrame(Color::Black());
    r.Submit(list);
    r.EndFrame();
    // Each text line, left half and right half, so both scripts of a two-script line count.
    struct Line { const char* what; int top; };
    for (Line line : {Line{"Latin", 48}, Line{"Arabic", 96}, Line{"Devanagari | Thai", 146}, Line{"CJK | Korean", 196},
                      Line{"Cyrillic Greek | Hebrew Vietnamese", 248}}) {
        EXPECT_GT(InkPixels(r, 60, line.top, 270, line.top + 40), 150) << line.what << " (left)";
        EXPECT_GT(InkPixels(r, 270, line.top, 480, line.top + 40), 150) << line.what << " (right)";
    }
    // The sliced panel's centre is white; its corner is rounded, so the very corner is not.
    Color centre = r.PixelAt(270, 300);
    EXPECT_GT(centre.r + centre.g + centre.b, 2.8f);
    Color corner = r.PixelAt(32, 32);
    EXPECT_LT(corner.r + corner.g + corner.b, 1.5f);
    // The first tube's bottom layer is red; at time 0 the radial fill leaves its top-left
    // quarter open and covers the bottom-right.
    Color red = r.PixelAt(85, 630);
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.5f);
    Color open = r.PixelAt(85, 765), filled = r.PixelAt(155, 835);
    EXPECT_LT(open.r, 0.5f);
    EXPECT_GT(filled.r, 0.9f);
    EXPECT_GT(filled.g, 0.7f);
}
