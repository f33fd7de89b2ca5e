// The draw-list build of a busy screen: 300 elements (plain images, sliced panels, texts) in
// rows of panels, on a 1080 x 1920 canvas seen through the UI camera.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

using namespace eng;

namespace {

// Measures how long the UI renderer needs to turn an unchanging scene into a draw list. The
// camera, the canvas and 25 rows of panels are made once before the loop, and each iteration then
// clears the list and builds it again. No engine step runs in between, so updates are not part of
// the time. RectOf gives null for an object without a RectTransform, so it is meant for those
// created with one.
RectTransform* RectOf(SceneObject* o) { return dynamic_cast<RectTransform*>(o->GetTransform()); }

void BM_DrawListOf300Elements(benchmark::State& state) {
    Camera::SetScreenSize({1080, 1920});
    Scene scene;
    SceneObject* cam = scene.CreateObject("UICam");
    cam->GetTransform()->SetLocalPosition({0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();
    SceneObject* root = scene.CreateObject<RectTransform>("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->WorldCamera = camera;
    canvas->PlaneDistance = 5;
    root->AddComponent<CanvasScaler>()->MatchMode = ScreenMatchMode::Expand;

    // Every image below is given this sprite's address, so it has to stay alive for as long as the
    // renderer builds the scene.
    Sprite sprite;
    sprite.Texture = 3;
    sprite.TextureWidth = 256;
    sprite.TextureHeight = 256;
    sprite.PixelRect = eng::Rect(0, 0, 64, 64);
    // Leaves a 32 by 32 centre of the 64 pixel square for the sliced images.
    sprite.Border = {16, 16, 16, 16};

    // 25 rows: a sliced panel holding a sliced badge, eight images and three texts (12 each).
    int elements = 0;
    for (int row = 0; row < 25; ++row) {
        SceneObject* panel = scene.CreateObject<RectTransform>("Panel", root);
        RectOf(panel)->SetSizeDelta({1000, 70});
        // Rows run from y 900 down to -900 (900 - 24 * 75); with a height of 70 that leaves a gap
        // of 5.
        RectOf(panel)->SetAnchoredPosition({0, 900.0f - row * 75});
        Image* bg = panel->AddComponent<Image>();
        bg->SetSprite(&sprite);
        bg->Type = ImageType::Sliced;
        SceneObject* badge = scene.CreateObject<RectTransform>("Badge", panel);
        RectOf(badge)->SetSizeDelta({120, 60});
        RectOf(badge)->SetAnchoredPosition({-420, 0});
        Image* badgeImage = badge->AddComponent<Image>();
        badgeImage->SetSprite(&sprite);
        badgeImage->Type = ImageType::Sliced;
        for (int i = 0; i < 8; ++i) {
            SceneObject* icon = scene.CreateObject<RectTransform>("Icon", panel);
            RectOf(icon)->SetSizeDelta({50, 50});
            // Icon centres go from -300 to 120 in steps of 60, so icons 50 wide do not touch.
            RectOf(icon)->SetAnchoredPosition({-300.0f + i * 60, 0});
            Image* image = icon->AddComponent<Image>();
            image->SetSprite(&sprite);
            image->SetColor(Color(0.2f * (i % 5), 0.6f, 0.9f, 1));
        }
        for (int t = 0; t < 3; ++t) {
            SceneObject* label = scene.CreateObject<RectTransform>("Label", panel);
            RectOf(label)->SetSizeDelta({300, 60});
            RectOf(label)->SetAnchoredPosition({250.0f + t * 40, 0});
            Text* text = label->AddComponent<Text>();
            // The number differs for each label, from 1 in the first row to 75 in the last, so no
            // two labels share a text.
            text->SetText("Level " + std::to_string(row * 3 + t + 1) + " coins 120");
            text->FontSize = 28;
            text->Alignment = TextAnchor::MiddleCenter;
        }
        elements += 12;
    }

    UIRenderer renderer;
    DrawList list;
    for (auto _ : state) {
        // Without this each build would add to the previous one. The last build is left in the
        // list, which is what the triangle counter reads after the loop.
        list.Clear();
        renderer.Build(scene, list);
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["elements"] = elements;
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}

} // namespace

BENCHMARK(BM_DrawListOf300Elements)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
