#include <gtest/gtest.h>

#include <filesystem>

#include "apps/game/DemoCanvas.h"
#include "engine/backend/sdl2/AppHost.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

RectTransform* RectOf(const Component* c) { return dynamic_cast<RectTransform*>(c->GetSceneObject()->GetTransform()); }

Vector2 Mid(Vector3 a, Vector3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

} // namespace

// The demo as the game binary shows it: built on a headless host with the real fonts, a few
// frames run, the last frame drawn by the software renderer. The PNG stays under the build
// folder to look at.
class DemoScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::SetPath(m_Data.Path());
        AppHost::Options options;
        options.Headless = true;
        options.AssetDir = vw::test::AssetBuildDir().string();
        m_Host = std::make_unique<AppHost>(options);
        ASSERT_TRUE(m_Host->Start());
        ASSERT_TRUE(m_Demo.Build(m_Host->GetScene())) << "build vw_assets first";
        m_Demo.Freeze();
        m_Host->Run(3);
        m_Renderer.BeginFrame(Color::Black());
        m_Renderer.Submit(m_Host->LastDrawList());
        m_Renderer.EndFrame();
    }
    void TearDown() override {
        m_Host.reset();
        DataFolder::SetPath({});
    }

    // A world point of the canvas as a pixel of the frame (y down).
    Color At(Vector2 world) const {
        Vector2 screen = m_Demo.Canvas.Get()->WorldToScreen(world);
        return m_Renderer.PixelAt(static_cast<int>(screen.x), static_cast<int>(960 - screen.y));
    }
    // Pixels darker than the panel's white in the part of `text`'s box from u0 to u1 (0..1 across).
    int Ink(const Text* text, float u0, float u1) const {
        const auto c = RectOf(text)->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
        int ink = 0;
        for (float v = 0.02f; v < 1.0f; v += 0.02f)
            for (float u = u0; u < u1; u += 0.005f) {
                Vector2 p(c[0].x + (c[3].x - c[0].x) * u, c[0].y + (c[1].y - c[0].y) * v);
                Color px = At(p);
                ink += px.r + px.g + px.b < 2.0f;
            }
        return ink;
    }

    vw::test::TempDir m_Data;
    std::unique_ptr<AppHost> m_Host;
    DemoCanvas m_Demo;
    SdlOffscreenRenderer m_Renderer{540, 960};
};

TEST_F(DemoScreenshot, TextsPanelMaskedLiquidAndFillShowWhereTheyBelong) {
    std::filesystem::path out = vw::test::AssetBuildDir().parent_path() / "screenshots" / "demo_canvas.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(m_Host->SaveScreenshot(out.string()));
    ASSERT_GT(std::filesystem::file_size(out), 10000u);

    // Every line has ink in both halves, so both scripts of a two-script line drew (a missing
    // fallback face leaves its half blank). The boxes are 940 units wide; the texts are narrower.
    ASSERT_EQ(m_Demo.Lines.size(), 5u);
    const char* names[] = {"Latin", "Arabic", "Devanagari | Thai", "CJK | Korean", "Cyrillic Greek | Hebrew Vietnamese"};
    for (size_t i = 0; i < m_Demo.Lines.size(); ++i) {
        EXPECT_GT(Ink(m_Demo.Lines[i].Get(), 0.15f, 0.5f), 60) << names[i] << " (left)";
        EXPECT_GT(Ink(m_Demo.Lines[i].Get(), 0.5f, 0.85f), 60) << names[i] << " (right)";
    }

    // The sliced panel: white between the lines, its rounded corner shows the background.
    const auto panel = RectOf(m_Demo.Panel.Get())->GetWorldCorners();
    Color between = At({panel[0].x + (panel[3].x - panel[0].x) * 0.04f, (panel[0].y + panel[1].y) / 2});
    EXPECT_GT(between.r + between.g + between.b, 2.7f);
    Color corner = At({panel[1].x + 2, panel[1].y - 2});
    EXPECT_LT(corner.r + corner.g + corner.b, 1.2f);

    // The liquid inside the tilted glass: on the glass's axis at the bottom layer's height it is
    // red; level with it a third of the layer's width to either side, the glass has cut it away.
    const auto glass = RectOf(m_Demo.Glass.Get())->GetWorldCorners();
    const auto liquid = RectOf(m_Demo.Liquid.Get())->GetWorldCorners();
    const Vector2 bottom = Mid(glass[0], glass[3]), top = Mid(glass[1], glass[2]);
    const float height = (liquid[0].y + liquid[1].y) / 2;
    ASSERT_GT(std::abs(top.x - bottom.x), 100.0f) << "the glass is not tilted";
    const float s = (height - bottom.y) / (top.y - bottom.y);
    const Vector2 axis = bottom + (top - bottom) * s;
    Color inside = At(axis);
    EXPECT_GT(inside.r, 0.8f);
    EXPECT_LT(inside.g, 0.5f);
    const float third = (liquid[3].x - liquid[0].x) / 3;
    for (float side : {-third, third}) {
        Color outside = At({axis.x + side, height});
        EXPECT_LT(outside.r, 0.3f) << "liquid drawn outside the glass at " << side;
        EXPECT_GT(outside.b, 0.3f) << "the background is missing at " << side;
    }

    // The radial fill at three quarters, from the top, clockwise: the top-left quarter is open.
    const auto fill = RectOf(m_Demo.Fill.Get())->GetWorldCorners();
    const Vector2 centre = Mid(fill[0], fill[2]);
    const float d = (fill[3].x - fill[0].x) / 5;
    Color open = At(centre + Vector2(-d, d)), filled = At(centre + Vector2(d, -d));
    EXPECT_LT(open.r, 0.5f);
    EXPECT_GT(filled.r, 0.9f);
    EXPECT_GT(filled.g, 0.7f);
}
