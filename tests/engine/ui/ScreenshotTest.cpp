#include "tests/engine/ui/UICanvasTest.h"

#include <filesystem>

#include "tests/support/TestSupport.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

using namespace eng;

using UIScreenshotTest = vw::test::UICanvasTest;

namespace {

bool Near(Color a, Color b) {
    return std::abs(a.R8() - b.R8()) <= 3 && std::abs(a.G8() - b.G8()) <= 3 && std::abs(a.B8() - b.B8()) <= 3;
}

} // namespace

// A tilted glass of liquid, a radial timer and a label on a 540 x 960 screen seen through the
// UI camera, drawn by the software renderer; the PNG lands in the build folder for a look.
TEST_F(UIScreenshotTest, TiltedGlassRadialFillAndLabel) {
    Camera::SetScreenSize({540, 960});
    SceneObject* cam = Scene.CreateObject("UICam");
    cam->GetTransform()->SetLocalPosition({0, 0, -10});
    RootCanvas->RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    RootCanvas->WorldCamera = cam->AddComponent<Camera>();
    RootCanvas->PlaneDistance = 5;
    CanvasObject->AddComponent<CanvasScaler>()->MatchMode = ScreenMatchMode::Expand;
    RootCanvas->RefreshLayout();
    ASSERT_FLOAT_EQ(RootCanvas->ScaleFactor(), 0.5f);

    Image* glass = ImageAt("glass", nullptr, {-200, 200}, {160, 500});
    glass->SetColor(Color(0.3f, 0.3f, 0.35f, 1));
    glass->GetSceneObject()->AddComponent<Mask>();
    RectOf(glass->GetSceneObject())->SetLocalEulerAngles({0, 0, -50});
    SceneObject* waters = Rect("waters", glass->GetSceneObject(), {0, -150}, {160, 0});
    RectOf(waters)->SetRotationZ(0);
    const Color colours[] = {Color(0.9f, 0.2f, 0.2f), Color(0.2f, 0.8f, 0.3f), Color(0.2f, 0.4f, 0.95f)};
    for (int i = 0; i < 3; ++i)
        ImageAt("unit", waters, {0, -50.0f + 110 * i}, {700, 110})->SetColor(colours[i]);

    Image* timer = ImageAt("timer", nullptr, {250, -500}, {300, 300});
    timer->Type = ImageType::Filled;
    timer->Method = FillMethod::Radial360;
    timer->FillOrigin = static_cast<int>(Origin360::Top);
    timer->SetFillAmount(0.75f);
    timer->SetColor(Color(1, 0.8f, 0.1f));

    SceneObject* label = Rect("label", nullptr, {0, 700}, {900, 120});
    Text* text = label->AddComponent<Text>();
    text->SetText("Level <color=#33CCFF>42</color>");
    text->FontSize = 80;
    text->Alignment = TextAnchor::MiddleCenter;

    DrawList list;
    UIRenderer().Build(Scene, list);
    SdlOffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.IsValid());
    renderer.BeginFrame(Color::Black());
    renderer.Submit(list);
    renderer.EndFrame();
    std::filesystem::path out = vw::test::AssetBuildDir().parent_path() / "screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(renderer.SavePng((out / "ui_tilted_glass.png").string()));

    // Canvas units to pixels: x = 270 + u / 2, y = 480 - v / 2 (y down).
    auto pixel = [&](Vector2 canvas) {
        return renderer.PixelAt(static_cast<int>(270 + canvas.x / 2), static_cast<int>(480 - canvas.y / 2));
    };
    // The glass's centre holds liquid; a point level with it but outside the tilted glass is empty
    // although the unit, 700 wide, would cover it unclipped.
    Vector2 inside = RectOf(glass->GetSceneObject())->LocalPosition();
    EXPECT_FALSE(Near(pixel(inside), Color::Black()));
    EXPECT_TRUE(Near(pixel(inside + Vector2(-300, -180)), Color::Black()));
    // The timer's top-left quarter is the part still to come; the other three are filled.
    EXPECT_TRUE(Near(pixel({250 - 80, -500 + 80}), Color::Black()));
    EXPECT_TRUE(Near(pixel({250 + 80, -500 + 80}), Color(1, 0.8f, 0.1f)));
    EXPECT_TRUE(Near(pixel({250 - 80, -500 - 80}), Color(1, 0.8f, 0.1f)));
}
