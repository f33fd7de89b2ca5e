// The text effects, a badge and the two bars drawn by the software renderer with the system's
// fonts, as a player would see them; the PNG lands in the build folder for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "game/RedDot/RedDotItem.h"
#include "game/TextEffect/Curved.h"
#include "game/TextEffect/FigureText.h"
#include "game/TextEffect/ShowText.h"
#include "game/TextEffect/TextSpacing.h"
#include "game/UI/MutiBar.h"
#include "game/UI/UIProgressBar.h"
#include "tests/game/widgets/WidgetFixture.h"

using namespace widgets;

namespace {

// The helpers place things in canvas units measured from the centre with y upwards. The picture is
// drawn at half that scale, so the pixel checks at the end have to convert.
class WidgetScreenshot : public WidgetFixture {
protected:
    // The default font points at a shaper that is local to the test body and already gone here. It
    // must be cleared before the base class takes down the scene with its texts, and doing it here
    // covers a test that stops early too.
    void TearDown() override {
        eng::Text::SetDefaultFont(nullptr);
        WidgetFixture::TearDown();
    }
    eng::Text* Label(const char* text, eng::Vector2 at, int size = 72) {
        eng::SceneObject* go = Rect("Label", {900, 200});
        RectOf(go)->SetAnchoredPosition(at);
        auto* label = go->AddComponent<eng::Text>();
        label->FontSize = size;
        label->Alignment = eng::TextAnchor::MiddleCenter;
        // Lets a long line run past the 900 wide rect and stay on one line, which the effects need
        // to treat it as a whole.
        label->HorizontalOverflow = eng::HorizontalWrapMode::Overflow;
        label->SetColor(eng::Color(1, 0.85f, 0.3f));
        label->SetText(text);
        return label;
    }
    // The position is relative to the parent, or to the canvas when there is none, so a child
    // moves along with its box.
    eng::Image* Box(const char* name, eng::Vector2 at, eng::Vector2 size, eng::Color color,
                    eng::SceneObject* parent = nullptr) {
        eng::SceneObject* go = Rect(name, size, parent);
        RectOf(go)->SetAnchoredPosition(at);
        auto* image = go->AddComponent<eng::Image>();
        image->SetColor(color);
        return image;
    }
};

TEST_F(WidgetScreenshot, EffectsBadgeAndBars) {
    eng::SystemFontRasterizer fonts;
    // Without a system font there is nothing to draw the text with, so the test is skipped and not
    // failed.
    if (!fonts.IsValid())
        GTEST_SKIP() << "no system font";
    // The shaper uses the rasterizer, so it is declared second and destroyed first.
    eng::TextShaper shaper(fonts);
    eng::Text::SetDefaultFont(&shaper);

    // Made first because siblings are drawn in order; made later, it would cover the widgets.
    Box("Background", {0, 0}, {1080, 1920}, eng::Color(0.12f, 0.14f, 0.24f));
    Label("Curved along its line", {0, 700})->GetSceneObject()->AddComponent<Curved>()->curveMultiplier = 8;
    auto* striped = Label("STRIPES", {0, 480}, 120)->GetSceneObject()->AddComponent<FigureText>();
    striped->figureColor = eng::Color(1, 0.4f, 0.5f);
    striped->baseColor = eng::Color(1, 0.9f, 0.4f);
    Label("Half typed out", {0, 280})->GetSceneObject()->AddComponent<ShowText>()->SetP(0.5f);
    Label("Spaced", {0, 100})->GetSceneObject()->AddComponent<TextSpacing>()->spacing_x = 24;

    // A button with its badge showing.
    eng::Image* button = Box("Shop", {0, -150}, {360, 140}, eng::Color(0.3f, 0.75f, 0.45f));
    // The dot is a child of the button, so its place is the sum of both: (0, -150) plus (170, 60)
    // is (170, -90), the point checked at the end.
    eng::Image* dot = Box("Dot", {170, 60}, {48, 48}, eng::Color(0.95f, 0.2f, 0.2f), button->GetSceneObject());
    auto* badge = button->GetSceneObject()->AddComponent<V::RedDot::RedDotItem>();
    badge->goRedDot = dot->GetSceneObject();
    badge->redDotTypes = {RedDotType::ShopGetCoin};
    // The item takes its first state in this frame. A new save has a zero coin date, far more than
    // 900 s back, so the dot lights up.
    engine->RunFrames(1);
    ASSERT_TRUE(dot->GetSceneObject()->ActiveSelf());

    // The multiplier bar with its arrow part way, and the progress bar at 46 %.
    eng::SceneObject* muti = Rect("Muti", {900, 60});
    RectOf(muti)->SetAnchoredPosition({0, -400});
    // Added before the bar, along with the arrow and the text, so that these are in place when
    // Show is called.
    muti->AddComponent<eng::CanvasGroup>();
    Box("Track", {0, 0}, {860, 24}, eng::Color(0.25f, 0.3f, 0.5f), muti);
    eng::Image* arrow = Box("Arrow", {0, 0}, {24, 60}, eng::Color::White(), muti);
    auto* bar = muti->AddComponent<MutiBar>();
    bar->arrow = eng::Handle<eng::Transform>(arrow->GetTransform());
    bar->text = Label("", {0, -500}, 64);
    bar->Show();
    // Long enough for the arrow to leave its start. Stop comes before the frames that lead to the
    // picture, so the arrow is no longer running when it is drawn.
    Seconds(0.35f);
    bar->Stop();

    UIProgressBar* progress = nullptr;
    eng::Text* percent = nullptr;
    // Goes through Built because the progress bar needs its bar and txt set before it wakes. The
    // two pointers above are filled from inside the builder and used after it.
    Built([&](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Progress", parent);
        RectOf(root)->SetAnchoredPosition({0, -650});
        RectOf(root)->SetSizeDelta({800, 40});
        root->AddComponent<eng::Image>()->SetColor(eng::Color(0.25f, 0.3f, 0.5f));
        root->AddComponent<eng::CanvasGroup>();
        eng::SceneObject* barObject = scene.CreateObject<eng::RectTransform>("Bar", root);
        // Stretched down the bar's height, so its height delta of 0 fills it.
        RectOf(barObject)->SetAnchorMin({0, 0});
        RectOf(barObject)->SetAnchorMax({0, 1});
        // With pivot and anchors at the left edge, a change of width moves only the right end. A
        // centred pivot would let the bar shrink from both sides.
        RectOf(barObject)->SetPivot({0, 0.5f});
        RectOf(barObject)->SetAnchoredPosition({0, 0});
        // The bar begins as wide as its parent, so the full width stands for a progress of 1.
        RectOf(barObject)->SetSizeDelta({800, 0});
        barObject->AddComponent<eng::Image>()->SetColor(eng::Color(0.4f, 0.8f, 1.0f));
        eng::SceneObject* textObject = scene.CreateObject<eng::RectTransform>("Percent", root);
        RectOf(textObject)->SetAnchoredPosition({0, -80});
        RectOf(textObject)->SetSizeDelta({400, 80});
        percent = textObject->AddComponent<eng::Text>();
        percent->FontSize = 56;
        percent->Alignment = eng::TextAnchor::MiddleCenter;
        progress = root->AddComponent<UIProgressBar>();
        progress->bar = RectOf(barObject);
        progress->txt = percent;
        return root;
    });
    // 0.456 of 800 is a width of 364.8, which puts the right end at -400 + 364.8 = -35.2 in canvas
    // units.
    progress->SetProgress(0.456f);

    // Half the reference size gives a scale of 0.5. The screen has to match the renderer's 540 x
    // 960 below, and the frame after it lets the widgets settle at the new scale before the draw
    // list is built.
    SetScreen(540, 960);
    engine->RunFrames(1);
    eng::DrawList list;
    eng::UIRenderer().Build(eng::Scene::Current(), list);
    eng::SdlOffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.IsValid());
    // The list is submitted between BeginFrame and EndFrame, and the picture is saved and sampled
    // only after the frame has ended.
    renderer.BeginFrame(eng::Color::Black());
    renderer.Submit(list);
    renderer.EndFrame();
    std::filesystem::path out = vw::test::AssetBuildDir().parent_path() / "screenshots";
    // Does nothing when the folder is already there, so repeated runs simply write the picture
    // again.
    std::filesystem::create_directories(out);
    EXPECT_TRUE(renderer.SavePng((out / "widgets_effects.png").string()));

    // Canvas units to pixels at half scale: x = 270 + u / 2, y = 480 - v / 2.
    auto near = [&](eng::Vector2 canvasPoint, eng::Color expected) {
        // Canvas y grows upwards and pixel rows grow downwards, hence the minus. The dot's centre
        // (170, -90) becomes pixel (355, 525).
        eng::Color c = renderer.PixelAt(static_cast<int>(270 + canvasPoint.x / 2), static_cast<int>(480 - canvasPoint.y / 2));
        // Each channel may be off by 3 of 255, which leaves room for rounding and blending; alpha
        // is not compared.
        return std::abs(c.R8() - expected.R8()) <= 3 && std::abs(c.G8() - expected.G8()) <= 3 &&
               std::abs(c.B8() - expected.B8()) <= 3;
    };
    // Shows that the dot is really drawn, on top of the button and in the right place, and not
    // merely set active.
    EXPECT_TRUE(near({170, -90}, eng::Color(0.95f, 0.2f, 0.2f))) << "the badge's dot";
    // The bar fills 45.6 % of its 800 from its left end at -400: up to about -35.
    EXPECT_TRUE(near({-100, -650}, eng::Color(0.4f, 0.8f, 1.0f)));
    // x = 30 lies beyond the bar's end near -35, so the track must show through. Together with the
    // point at -100 it brackets where the fill stops.
    EXPECT_TRUE(near({30, -650}, eng::Color(0.25f, 0.3f, 0.5f)));
}

} // namespace
