// The layout helpers (banner and screen safe areas, preferred aspect), the multiplier and
// progress bars, the halo, the number slider and the cell grid.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/BannerSafeArea.h"
#include "game/UI/MutiBar.h"
#include "game/UI/RotateHalo.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIProgressBar.h"
#include "game/UI/Utility/InputSliderCtrl.h"
#include "game/UI/Utility/ScreenScaleArea.h"
#include "game/UI/Utility/ScrollGridVertical.h"
#include "tests/game/widgets/WidgetFixture.h"

using namespace widgets;

namespace {

// Builds layout and bar widgets on a test canvas and compares the numbers they end up with to
// values worked out by hand. The inherited fixture does the shared work: Rect and Built make
// objects, SetScreen sets the pixel size, and Seconds or RunFrames move time on. Screen size,
// insets and banner height have to be set before the widget under test lays itself out. Several
// tests walk a table of cases, with a trace naming the row that failed.
class Areas : public WidgetFixture {};

// The bottom margin is the larger of the banner and the bottom inset, not their sum; the top
// margin is the top inset alone. Both are divided by width / 1080: a 150 px banner on a 720-wide
// screen is 150 / (2/3) = 225 units.
TEST_F(Areas, TheBannerAreaKeepsClearOfTheBannerInCanvasUnits) {
    struct Case {
        int Width, Height;
        float BottomInset, TopInset;
        int Banner;
        eng::Vector2 OffsetMin, OffsetMax;
    };
    // In the last row the 150 comes from the inset, 200 / (4/3), since the banner is only 150 /
    // (4/3) = 112.5 there.
    const Case cases[] = {
        {1080, 1920, 0, 0, 150, {0, 150}, {0, 0}},
        {1080, 1920, 200, 60, 150, {0, 200}, {0, -60}},
        // Pixels become canvas units: the scale is 2/3 on a 720-wide screen, 4/3 on a 1440-wide one.
        {720, 1280, 0, 40, 150, {0, 225}, {0, -60}},
        {720, 1280, 200, 0, 150, {0, 300}, {0, 0}},
        {1440, 2560, 200, 80, 150, {0, 150}, {0, -60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " wide, inset " << c.BottomInset << ", banner " << c.Banner);
        // These three settings come before AddComponent because no frame runs before the checks:
        // the offsets have to be right as soon as the component is added.
        SetScreen(c.Width, c.Height);
        eng::Screen::SetSafeAreaInsets(0, 0, c.TopInset, c.BottomInset);
        ads->BannerHeight = c.Banner;
        eng::LogCapture log;
        eng::SceneObject* go = Rect("BannerSafe", {300, 300});
        go->AddComponent<BannerSafeArea>();
        eng::RectTransform* rect = RectOf(go);
        EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0, 0));
        EXPECT_EQ(rect->AnchorMax(), eng::Vector2(1, 1));
        EXPECT_NEAR(rect->OffsetMin().x, c.OffsetMin.x, 1e-3f);
        EXPECT_NEAR(rect->OffsetMin().y, c.OffsetMin.y, 1e-3f);
        EXPECT_NEAR(rect->OffsetMax().x, c.OffsetMax.x, 1e-3f);
        EXPECT_NEAR(rect->OffsetMax().y, c.OffsetMax.y, 1e-3f);
        EXPECT_TRUE(log.Contains("OffsetMin: (")) << "both offsets are logged";
        EXPECT_TRUE(log.Contains("OffsetMax: ("));
        eng::Scene::Current().DestroyImmediate(go);
    }
}

TEST_F(Areas, TheScreenSafeAreaSetsTheAnchorsOnce) {
    SetScreen(1000, 2000);
    // The arguments run left, right, top, bottom. As fractions of 1000 x 2000 they give min
    // (100/1000, 50/2000) = (0.1, 0.025) and max (1, 1 - 200/2000) = (1, 0.9).
    eng::Screen::SetSafeAreaInsets(100, 0, 200, 50);
    eng::SceneObject* go = Rect("Safe", {300, 300});
    go->AddComponent<UIAdaptScreenSafeArea>();
    engine->RunFrames(1);
    eng::RectTransform* rect = RectOf(go);
    EXPECT_NEAR(rect->AnchorMin().x, 0.1f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMin().y, 0.025f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMax().x, 1.0f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMax().y, 0.9f, 1e-6f);
    // The anchors alone carry the margins, so the 300 x 300 given at creation must be gone.
    EXPECT_EQ(rect->SizeDelta(), eng::Vector2(0, 0));
}

// The preferred shape is scaled by the smaller of the width and height ratios to fit and by the
// larger to fill, and half the difference from the parent goes on each side. A zero in either
// preferred dimension leaves the rect equal to its parent.
TEST_F(Areas, TheScaleAreaFitsOrFillsThePreferredAspect) {
    // The canvas is 1080 x 1920 here.
    struct Case {
        const char* What;
        Utility::ScreenScaleType Type;
        float PreferWidth, PreferHeight;
        eng::Vector2 OffsetMin, OffsetMax;
    };
    // Filling with 900 x 2400 uses max(1080/900, 1920/2400) = 1.2, so the height becomes 2880 and
    // sticks out (2880 - 1920) / 2 = 480 at each end.
    const Case cases[] = {
        {"same aspect", Utility::ScreenScaleType::ScaleToFit, 540, 960, {0, 0}, {0, 0}},
        {"fit a wider shape: top and bottom in", Utility::ScreenScaleType::ScaleToFit, 1080, 1080, {0, 420}, {0, -420}},
        // (1080 - 1920 / 2400 x 900) / 2 = 180
        {"fit a taller shape: sides in", Utility::ScreenScaleType::ScaleToFit, 900, 2400, {180, 0}, {-180, 0}},
        {"fill a wider shape: sides out", Utility::ScreenScaleType::ScaleToFill, 1080, 1080, {-420, 0}, {420, 0}},
        {"fill a taller shape: top and bottom out", Utility::ScreenScaleType::ScaleToFill, 900, 2400, {0, -480}, {0, 480}},
        {"no preferred width", Utility::ScreenScaleType::ScaleToFit, 0, 1920, {0, 0}, {0, 0}},
        {"no preferred height", Utility::ScreenScaleType::ScaleToFill, 1080, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::RectTransform>("Area");
        auto* area = go->AddComponent<Utility::ScreenScaleArea>();
        go->SetParent(canvasObject, false);
        area->screenScaleType = c.Type;
        area->preferWidth = c.PreferWidth;
        area->preferHeight = c.PreferHeight;
        // Called by hand because the component was added before the object had its parent and its
        // preferred size.
        area->Adapt();
        EXPECT_NEAR(RectOf(go)->OffsetMin().x, c.OffsetMin.x, 1e-2f);
        EXPECT_NEAR(RectOf(go)->OffsetMin().y, c.OffsetMin.y, 1e-2f);
        EXPECT_NEAR(RectOf(go)->OffsetMax().x, c.OffsetMax.x, 1e-2f);
        EXPECT_NEAR(RectOf(go)->OffsetMax().y, c.OffsetMax.y, 1e-2f);
        eng::Scene::Current().DestroyImmediate(go);
    }
    // A parent of no size leaves the rect stretched, nothing divided by zero.
    eng::SceneObject* flat = Rect("Flat", {0, 0});
    eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::RectTransform>("Area", flat);
    go->AddComponent<Utility::ScreenScaleArea>();
    EXPECT_EQ(RectOf(go)->OffsetMin(), eng::Vector2(0, 0));
    EXPECT_EQ(RectOf(go)->OffsetMax(), eng::Vector2(0, 0));
}

class Bars : public WidgetFixture {};

// The sweep of 830 units is cut into seven equal strips paying 2, 3, 4, 5, 4, 3, 2, with bounds at
// 415/7, 415 x 3/7 and 415 x 5/7 on either side. A point exactly on a bound takes the inner,
// higher strip: 300 pays 2, but 415 x 5/7, about 296.43, pays 3.
TEST_F(Bars, TheMultiplierPaysMostInTheCentreWithExclusiveBounds) {
    struct Case {
        float X;
        int Multiplier;
    };
    const Case cases[] = {
        {300, 2}, {-300, 2}, {415, 2}, {415.0f * 5 / 7, 3}, {200, 3}, {415.0f * 3 / 7, 4},
        {100, 4}, {-100, 4}, {415.0f / 7, 5}, {0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MutiBar::MultiplierAt(c.X), c.Multiplier) << c.X;
}

// One pass from -415 to 415 takes a second and the next runs back, so 0.5, 1 and 1.5 s fall on the
// middle, the right end and the middle again. Hide stops the arrow where it is; HideImmediate also
// puts it back at the left end.
TEST_F(Bars, TheMultiplierBarSweepsWhileShownAndStopsWhenHidden) {
    eng::SceneObject* go = Rect("Muti", {900, 100});
    go->AddComponent<eng::CanvasGroup>();
    eng::SceneObject* arrowObject = Rect("Arrow", {20, 20}, go);
    eng::Text* label = Rect("Label", {100, 40}, go)->AddComponent<eng::Text>();
    auto* bar = go->AddComponent<MutiBar>();
    bar->arrow = eng::Handle<eng::Transform>(arrowObject->GetTransform());
    bar->text = label;
    eng::Transform* arrow = arrowObject->GetTransform();

    bar->Show();
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, -415.0f);
    EXPECT_EQ(go->GetComponent<eng::CanvasGroup>()->Alpha, 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(arrow->LocalPosition().x, 0.0f, 1.0f) << "half way with the in-out ease";
    EXPECT_EQ(label->GetText(), "x5");
    EXPECT_FLOAT_EQ(go->GetComponent<eng::CanvasGroup>()->Alpha, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(arrow->LocalPosition().x, 415.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(arrow->LocalPosition().x, 0.0f, 1.0f) << "and back";
    bar->Hide();
    const float stopped = arrow->LocalPosition().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, stopped);
    EXPECT_FLOAT_EQ(go->GetComponent<eng::CanvasGroup>()->Alpha, 0.0f);
    // Shown again, it starts over from the left end.
    bar->Show();
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, -415.0f);
    // An even sweep would have reached -415 + 83 = -332 after 0.1 s; staying below -400 shows the
    // slow start of the ease.
    Seconds(0.1f);
    EXPECT_LT(arrow->LocalPosition().x, -400.0f);
    bar->HideImmediate();
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, -415.0f);
    EXPECT_EQ(go->GetComponent<eng::CanvasGroup>()->Alpha, 0.0f);
}

TEST_F(Bars, TheProgressBarShowsRoundedPercentAndAnimatesOnFromWhereItIs) {
    UIProgressBar* progress = nullptr;
    eng::RectTransform* bar = nullptr;
    eng::Text* label = nullptr;
    eng::SceneObject* go = Built([&](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Progress", parent);
        root->AddComponent<eng::CanvasGroup>();
        eng::SceneObject* barObject = scene.CreateObject<eng::RectTransform>("Bar", root);
        bar = RectOf(barObject);
        bar->SetSizeDelta({500, 40});
        label = scene.CreateObject<eng::RectTransform>("Label", root)->AddComponent<eng::Text>();
        progress = root->AddComponent<UIProgressBar>();
        progress->bar = bar;
        progress->txt = label;
        return root;
    });
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(progress->MaxWidth(), 500.0f);

    // 45.6 rounds to 46 in the label, while the width keeps the exact share: 0.456 x 500 = 228.
    // The height ends at 0, not the 40 given at creation.
    progress->SetProgress(0.456f);
    EXPECT_EQ(label->GetText(), "46%");
    EXPECT_NEAR(bar->SizeDelta().x, 228.0f, 1e-3f);
    EXPECT_EQ(bar->SizeDelta().y, 0.0f);

    // Two changes in a row: the second starts from what the first had shown.
    progress->ChangeProgress(1.0f);
    Seconds(0.1f);
    const float reached = progress->ProgressShown();
    EXPECT_GT(reached, 0.456f);
    EXPECT_LT(reached, 1.0f);
    progress->ChangeProgress(0.0f);
    EXPECT_FLOAT_EQ(progress->ProgressShown(), reached);
    Seconds(0.02f);
    EXPECT_LT(progress->ProgressShown(), reached) << "on its way down from where the first stopped";
    Seconds(0.3f);
    EXPECT_EQ(label->GetText(), "0%");
    EXPECT_NEAR(bar->SizeDelta().x, 0.0f, 1e-3f);

    progress->Hide();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(go->GetComponent<eng::CanvasGroup>()->Alpha, 0.0f);
    progress->ShowImmediate();
    EXPECT_EQ(go->GetComponent<eng::CanvasGroup>()->Alpha, 1.0f);
}

// A turn in 18 s is 20 degrees a second towards negative z, so 4.5 s gives -90. Another 18 s adds
// a whole turn, and the angle must read -90 again, not -450.
TEST_F(Bars, TheHaloTurnsOnceIn18Seconds) {
    eng::SceneObject* halo = Rect("Halo", {300, 300});
    halo->AddComponent<RotateHalo>();
    Seconds(4.5f);
    EXPECT_NEAR(halo->GetTransform()->LocalEulerAngles().z, -90.0f, 0.5f);
    Seconds(18.0f);
    EXPECT_NEAR(halo->GetTransform()->LocalEulerAngles().z, -90.0f, 0.5f) << "restarts each turn";
}

// Both controls start at 20. A slider change is written to the field with the fraction cut off,
// not rounded; a finished edit goes the other way, and GetValue reads the number from the field's
// text.
TEST_F(Bars, TheNumberSliderKeepsSliderAndFieldTogether) {
    Utility::InputSliderCtrl* ctrl = nullptr;
    eng::Slider* slider = nullptr;
    eng::InputField* field = nullptr;
    Built([&](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Vibration", parent);
        slider = scene.CreateObject<eng::RectTransform>("Slider", root)->AddComponent<eng::Slider>();
        slider->SetMaxValue(255);
        eng::SceneObject* fieldObject = scene.CreateObject<eng::RectTransform>("Field", root);
        field = fieldObject->AddComponent<eng::InputField>();
        ctrl = root->AddComponent<Utility::InputSliderCtrl>();
        ctrl->slider = slider;
        ctrl->inputField = field;
        return root;
    });
    EXPECT_EQ(slider->Value(), 20.0f);
    EXPECT_EQ(field->GetText(), "20");
    slider->SetValue(87.6f);
    EXPECT_EQ(field->GetText(), "87");
    field->SetText("120");
    field->onEndEdit.Invoke("120");
    EXPECT_EQ(slider->Value(), 120.0f);
    EXPECT_EQ(ctrl->GetValue(), 120);

    // Text that is not a whole number: the slider stays, GetValue keeps the last good number.
    for (const char* bad : {"12.5", "abc", "", "9999999999999"}) {
        SCOPED_TRACE(bad);
        field->SetText(bad);
        field->onEndEdit.Invoke(bad);
        EXPECT_EQ(slider->Value(), 120.0f);
        // Opened after the edit event, so the single warning counted is the one from GetValue.
        eng::LogCapture log;
        EXPECT_EQ(ctrl->GetValue(), 120);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    }
    // Spaces around the number are accepted. No edit event is raised, so the 42 has to come from
    // the text itself.
    field->SetText(" 42 ");
    EXPECT_EQ(ctrl->GetValue(), 42);
}

TEST_F(Bars, TheGridFitsColumnsToTheViewportAndRefusesCellsOfNoSize) {
    struct Case {
        const char* What;
        bool WithCell;
        float CellWidth, CellHeight;
        bool Init;
        int Col, Row;
    };
    const Case cases[] = {
        {"no template", false, 100, 100, false, 0, 0},
        {"three columns, four rows", true, 200, 180, true, 3, 4},
        {"wider than the view: one column", true, 900, 700, true, 1, 1},
        {"no width", true, 0, 100, false, 0, 0},
        {"no height", true, 100, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Utility::ScrollGridVertical* grid = nullptr;
        eng::RectTransform* content = nullptr;
        Built([&](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Grid", parent);
            RectOf(root)->SetSizeDelta({640, 700});
            auto* scroll = root->AddComponent<eng::ScrollRect>();
            eng::SceneObject* contentObject = scene.CreateObject<eng::RectTransform>("Content", root);
            content = RectOf(contentObject);
            content->SetSizeDelta({100, 100});
            // A scale other than 1 shows whether setup touched the content: success resets it,
            // refusal leaves it.
            content->SetLocalScale({2, 2, 2});
            scroll->content = content;
            grid = root->AddComponent<Utility::ScrollGridVertical>();
            if (c.WithCell)
                grid->cell = scene.CreateObject<eng::RectTransform>("Cell", root)->AddComponent<Utility::ScrollGridCell>();
            grid->cellWidth = c.CellWidth;
            grid->cellHeight = c.CellHeight;
            return root;
        });
        eng::LogCapture log;
        // A negative count is taken as 0, yet columns and rows are still worked out from the cell
        // size.
        grid->SetCellCount(-3);
        EXPECT_EQ(grid->CellCount(), 0);
        EXPECT_EQ(grid->IsInit(), c.Init);
        EXPECT_EQ(grid->Col(), c.Col);
        EXPECT_EQ(grid->Row(), c.Row);
        if (c.Init) {
            EXPECT_EQ(content->LocalScale(), eng::Vector3(1, 1, 1));
            EXPECT_EQ(content->AnchorMax(), eng::Vector2(1, 1));
        } else {
            EXPECT_EQ(content->LocalScale(), eng::Vector3(2, 2, 2)) << "left as it was";
            EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
        }
        if (!c.WithCell) {
            EXPECT_TRUE(log.Contains("未指定生成的cell"));
        }
    }
}

} // namespace
