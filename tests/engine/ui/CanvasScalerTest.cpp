/*
 * Checks how a canvas is scaled to the screen, first as plain arithmetic on screen sizes, then on
 * a live canvas seen through an orthographic camera. The second part sets the screen size, has the
 * scaler refresh, and compares the canvas rectangle, its world corners and the camera's
 * conversions with one another.
 */
#include "tests/engine/ui/UICanvasTest.h"

#include "engine/ui/CanvasScaler.h"

using namespace eng;

TEST(CanvasScaler, FactorsForTheGameScreens) {
    struct Case {
        Vector2 screen;
        float width, half, height, expand, shrink;  // match 0, 0.5, 1; expand; shrink
    };
    // The two base ratios are screen width / 1080 and screen height / 1920. For 1440 x 3120 they
    // are 4/3 and 1.625; match 0.5 gives their geometric mean, sqrt(4/3 * 1.625) = 1.47196, not
    // the plain average 1.479. Expand takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {{1080, 1920}, 1, 1, 1, 1, 1},
        {{1440, 3120}, 4.0f / 3, 1.4719601f, 1.625f, 4.0f / 3, 1.625f},
        {{720, 1600}, 2.0f / 3, 0.7453560f, 5.0f / 6, 2.0f / 3, 5.0f / 6},
        {{1440, 1920}, 4.0f / 3, 1.1547005f, 1, 1, 4.0f / 3},
    };
    const Vector2 ref{1080, 1920};
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, ref, ScreenMatchMode::MatchWidthOrHeight, 0), c.width, 1e-5f);
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, ref, ScreenMatchMode::MatchWidthOrHeight, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, ref, ScreenMatchMode::MatchWidthOrHeight, 1), c.height, 1e-5f);
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, ref, ScreenMatchMode::Expand, 0), c.expand, 1e-5f);
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, ref, ScreenMatchMode::Shrink, 0), c.shrink, 1e-5f);
    }
}

using CanvasLayoutTest = vw::test::UICanvasTest;

TEST_F(CanvasLayoutTest, ScaledCanvasThroughTheCameraFillsTheView) {
    // The UI root as the game builds it: camera at z -10, canvas 5 in front, expand on 1080 x 1920.
    Camera::SetScreenSize({1440, 1920});
    SceneObject* camObject = Scene.CreateObject("UICam");
    camObject->GetTransform()->SetLocalPosition({0, 0, -10});
    Camera* camera = camObject->AddComponent<Camera>();
    RootCanvas->RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    RootCanvas->WorldCamera = camera;
    RootCanvas->PlaneDistance = 5;
    auto* scaler = CanvasObject->AddComponent<CanvasScaler>();
    scaler->MatchMode = ScreenMatchMode::Expand;
    // Expand picks the smaller of 4/3 and 1, so the factor is 1 and the canvas keeps all 1440 x
    // 1920 units.
    scaler->Refresh();

    RectTransform* rt = RectOf(CanvasObject);
    EXPECT_FLOAT_EQ(RootCanvas->ScaleFactor(), 1.0f);
    EXPECT_EQ(rt->GetRect().Size(), Vector2(1440, 1920));
    // The camera is at z -10 and the plane lies 5 in front of it.
    EXPECT_FLOAT_EQ(rt->Position().z, -5);
    // The canvas spans the orthographic view: 10 world units high, 7.5 wide.
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -3.75f, 1e-4f);
    EXPECT_NEAR(corners[0].y, -5.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 3.75f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 5.0f, 1e-4f);
    // Screen and world agree through the camera both ways.
    Vector3 w = camera->ScreenToWorldPoint({1440, 0, 10});
    EXPECT_NEAR(w.x, 3.75f, 1e-4f);
    EXPECT_NEAR(w.y, -5.0f, 1e-4f);
    EXPECT_NEAR(w.z, 0.0f, 1e-4f);
    Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 720, 1e-3f);
    EXPECT_NEAR(s.y, 960, 1e-3f);

    // A taller phone: the reference width now decides and the canvas is taller than 1920.
    Camera::SetScreenSize({1440, 3120});
    // The scaler must refresh after the screen changes. The ratios are now 4/3 and 1.625, so the
    // factor is 4/3 and the canvas measures 1440 / (4/3) = 1080 by 3120 / (4/3) = 2340.
    scaler->Refresh();
    EXPECT_NEAR(RootCanvas->ScaleFactor(), 4.0f / 3, 1e-5f);
    EXPECT_NEAR(rt->GetRect().width, 1080, 1e-2f);
    EXPECT_NEAR(rt->GetRect().height, 2340, 1e-2f);
}
