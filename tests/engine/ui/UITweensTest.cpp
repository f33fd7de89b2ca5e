/*
 * Runs the UI tween shortcuts against real rects, images, groups, materials and texts by stepping
 * the shared TweenManager by hand, so no real time passes. The manager is a singleton, hence it is
 * cleared around each test. A test starts tweens, calls Run for longer than their duration or for
 * part of it, and then reads the target's own values.
 */
#include "tests/engine/ui/UICanvasTest.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using namespace eng;

namespace {

class UITweensTest : public vw::test::UICanvasTest {
protected:
    // The base builds the canvas the helpers need; clearing afterwards makes sure that no tween
    // left by another test is stepped here.
    void SetUp() override {
        UICanvasTest::SetUp();
        TweenManager::Instance().Clear();
    }
    void TearDown() override { TweenManager::Instance().Clear(); }
    // New tweens first move in the update after the one that takes them in: a zero step does that.
    void Run(float seconds, float dt = 0.05f) {
        TweenManager::Instance().Update(0, 0);
        // The small margin absorbs rounding in the summed steps: twenty steps of 0.05 may add up
        // to just under 1, which would otherwise cause one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            TweenManager::Instance().Update(dt, dt);
    }
};

} // namespace

TEST_F(UITweensTest, ShortcutsReachTheirEndValues) {
    Image* image = ImageAt("img", nullptr, {0, 0}, {100, 100});
    RectTransform* rt = RectOf(image->GetSceneObject());
    auto* group = image->GetSceneObject()->AddComponent<CanvasGroup>();
    auto material = std::make_shared<Material>("UI/Dissolve");
    image->SetMaterial(material);

    UITweens::AnchorPos(rt, {30, -40}, 0.5f);
    UITweens::SizeDelta(rt, {200, 50}, 0.5f);
    UITweens::Color(image, Color(1, 0, 0, 1), 0.5f);
    UITweens::FillAmount(image, 0.25f, 0.5f);
    UITweens::Fade(group, 0.0f, 0.5f);
    UITweens::Float(material, "_DissloveAmount", 1.0f, 0.5f);
    // Twice the tweens' duration, so all six have ended and the exact end values can be compared.
    Run(1.0f);

    EXPECT_EQ(rt->AnchoredPosition(), Vector2(30, -40));
    EXPECT_EQ(rt->SizeDelta(), Vector2(200, 50));
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_DissloveAmount"), 1.0f);

    UITweens::Fade(image, 0.5f, 0.2f);
    UITweens::AnchorPosY(rt, 100, 0.2f);
    Run(0.5f);
    // Before this the rect is 50 high and centred on y = 100, so it spans 75 to 125. Pulling the
    // bottom to 0 while the top stays at 125 makes it 125 high, with its centre at 62.5.
    UITweens::OffsetMin(rt, {0, 0}, 0.2f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(rt->OffsetMin().y, 0);
    EXPECT_FLOAT_EQ(rt->OffsetMax().y, 100 + 25);  // the top edge stayed where the move put it

    UITweens::Pivot(rt, {0.5f, 0.99f}, 0.2f);
    Run(0.5f);
    EXPECT_EQ(rt->Pivot(), Vector2(0.5f, 0.99f));
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 62.5f);  // where the offsets left it, kept while the pivot moves
}

TEST_F(UITweensTest, PunchReturnsAndADeadTargetIsLeftAlone) {
    Image* image = ImageAt("tube", nullptr, {0, 0}, {100, 100});
    RectTransform* rt = RectOf(image->GetSceneObject());
    rt->SetAnchoredPosition({10, 20});
    UITweens::PunchAnchorPos(rt, {0, -10}, 0.2f, 10, 1);
    // Half of the punch's 0.2 seconds, when the rect is displaced; the next run goes past the end,
    // where it must be back at its start.
    Run(0.1f);
    EXPECT_NE(rt->AnchoredPosition(), Vector2(10, 20));
    Run(0.2f);
    EXPECT_NEAR(rt->AnchoredPosition().x, 10, 1e-4f);
    EXPECT_NEAR(rt->AnchoredPosition().y, 20, 1e-4f);

    Tween fill = UITweens::FillAmount(image, 0, 1.0f);
    Run(0.1f);
    // Destroyed about a tenth of the way through the fill, so the tween still has steps to make
    // when its target is gone.
    Scene.DestroyImmediate(image->GetSceneObject());
    Run(0.5f);  // must not write through the dead pointer
    EXPECT_FALSE(fill.IsAlive());

    auto material = std::make_shared<Material>();
    Tween dissolve = UITweens::Float(material, "_DissloveAmount", 1, 1);
    // Drops the test's only reference. The tween must not keep the material alive by itself, or it
    // would go on running.
    material.reset();
    Run(0.2f);
    EXPECT_FALSE(dissolve.IsAlive());
}

TEST_F(UITweensTest, TypingRevealsCharactersAndKeepsTags) {
    SceneObject* object = Rect("bubble", nullptr, {0, 0}, {400, 100});
    Text* text = object->AddComponent<Text>();
    UITweens::TypeText(text, "<color=#FF0000>Hi</color> p\xC3\xA9t", 1.0f);  // 6 characters shown
    // One step of 0.5 lands exactly halfway: 3 of the 6 characters, "H", "i" and the space. The
    // tags count for nothing.
    Run(0.5f, 0.5f);
    EXPECT_EQ(text->GetText(), "<color=#FF0000>Hi</color> ");
    Run(0.5f, 0.5f);
    EXPECT_EQ(text->GetText(), "<color=#FF0000>Hi</color> p\xC3\xA9t");

    UITweens::TypeText(text, "p\xC3\xA9t!", 1.0f, false);
    // Half of four characters is two, and the two-byte second one appears whole.
    Run(0.5f, 0.5f);
    EXPECT_EQ(text->GetText(), "p\xC3\xA9");
}
