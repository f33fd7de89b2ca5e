// Pictures of screens over the board, drawn offscreen: a fade screen (a coin counter and a round
// button along the top) and a pop-up over it, caught mid-pop, on three phone shapes. Written
// next to the build's resource folder, never to git.
#include <gtest/gtest.h>

#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"
#include "tests/support/RealGame.h"

namespace {


// Both screens are registered below under "UI/" plus their class name, and the test shows them by
// type. Rename a class and its template key together.
class PictureFadeUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    void OnESCClick() override {}
};
class PicturePopUIForm : public Vortan::UI::Panels::PopUIPanel {};

// The cast is unchecked, so it holds only for objects made with CreateObject<eng::RectTransform>,
// as every object in these helpers is.
eng::RectTransform* Rect(eng::SceneObject* o) { return static_cast<eng::RectTransform*>(o->GetTransform()); }

// Both anchors sit on one point of the parent, so the size delta is the real size and the position
// is an offset from that point. With a centred pivot, anchor {1, 1}, position {-230, -120} and
// size {380, 110} leave 40 units to the parent's right edge and 65 to its top. A null sprite
// leaves a plain rectangle to be coloured.
eng::Image* Picture(eng::Scene& scene, eng::SceneObject* parent, const char* name, const char* sprite, eng::Vector2 anchor,
                    eng::Vector2 position, eng::Vector2 size) {
    eng::SceneObject* o = scene.CreateObject<eng::RectTransform>(name, parent);
    Rect(o)->SetAnchorMin(anchor);
    Rect(o)->SetAnchorMax(anchor);
    Rect(o)->SetSizeDelta(size);
    Rect(o)->SetAnchoredPosition(position);
    auto* image = o->AddComponent<eng::Image>();
    if (sprite) {
        // The sprite is looked up when a template is built, not when it is registered, so the game
        // must already be running by then.
        image->SetSprite(PipeManager::ResolveSprite({"Common", sprite}));
        // Slicing keeps the panel's border undistorted at sizes as different as 380 x 110 and 860
        // x 640. The name is wrapped in a string because comparing two char pointers would compare
        // addresses.
        if (std::string(sprite) == "panel")
            image->Type = eng::ImageType::Sliced;
    }
    return image;
}

// A number label (numbers are shown as they are, not translated).
void Number(eng::Scene& scene, eng::SceneObject* parent, const char* value, eng::Vector2 position, eng::Vector2 size,
            int fontSize, eng::Color color) {
    eng::SceneObject* o = scene.CreateObject<eng::RectTransform>("Number", parent);
    Rect(o)->SetSizeDelta(size);
    Rect(o)->SetAnchoredPosition(position);
    auto* text = o->AddComponent<eng::Text>();
    text->SetText(value);
    text->FontSize = fontSize;
    text->Style = eng::FontStyle::Bold;
    text->Alignment = eng::TextAnchor::MiddleCenter;
    text->SetColor(color);
}

// A close mark: two crossed bars.
void Cross(eng::Scene& scene, eng::SceneObject* parent, eng::Color color) {
    for (float angle : {45.0f, -45.0f}) {
        eng::Image* bar = Picture(scene, parent, "Bar", nullptr, {0.5f, 0.5f}, {0, 4}, {64, 14});
        bar->SetColor(color);
        // The bars lie over the close button; as raycast targets they would be hit in its place.
        bar->RaycastTarget = false;
        bar->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    }
}

// Gives a screen its canvas and canvas group first. The templates add the panel component
// themselves, after the children are in place.
eng::SceneObject* ScreenRoot(eng::Scene& scene, eng::SceneObject* parent, const char* name) {
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>(name, parent);
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasGroup>();
    return root;
}

// The registry is shared by the whole process, so each key registered here is taken out again at
// the end of the test. The builders capture nothing and can therefore run long after this function
// has returned.
void RegisterScreens() {
    auto& registry = eng::TemplateRegistry::Instance();
    registry.Register("UI/PictureFadeUIForm", [](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = ScreenRoot(scene, parent, "PictureFadeUIForm");
        // The coin counter at the top right and a round button at the top left.
        eng::Image* frame = Picture(scene, root, "CoinFrame", "panel", {1, 1}, {-230, -120}, {380, 110});
        frame->SetColor({0.93f, 0.95f, 1.0f, 0.95f});
        Picture(scene, frame->GetSceneObject(), "Coin", "coin", {0, 0.5f}, {52, 0}, {92, 92});
        Number(scene, frame->GetSceneObject(), "1250", {45, 0}, {230, 90}, 60, {0.16f, 0.2f, 0.32f, 1});
        Picture(scene, root, "BtnSetting", "button_round", {0, 1}, {110, -120}, {130, 130});
        root->AddComponent<PictureFadeUIForm>();
        return root;
    });
    registry.Register("UI/PicturePopUIForm", [](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = ScreenRoot(scene, parent, "PicturePopUIForm");
        eng::SceneObject* backdrop = scene.CreateObject<eng::RectTransform>("Blocker", root);
        // Anchors on opposite corners with zero offsets stretch the backdrop over the whole root,
        // whatever the screen's shape.
        Rect(backdrop)->SetAnchorMin({0, 0});
        Rect(backdrop)->SetAnchorMax({1, 1});
        Rect(backdrop)->SetOffsetMin({0, 0});
        Rect(backdrop)->SetOffsetMax({0, 0});
        backdrop->AddComponent<eng::Image>()->SetColor({0.02f, 0.03f, 0.08f, 0.62f});
        // A group of its own gives the backdrop an alpha separate from that of the root's group;
        // it is handed to the panel as cgBlocker below.
        auto* backdropCg = backdrop->AddComponent<eng::CanvasGroup>();
        eng::Image* body = Picture(scene, root, "Panel", "panel", {0.5f, 0.5f}, {0, 40}, {860, 640});
        // Three coins as a reward row, and the close button on the corner.
        for (int i = -1; i <= 1; ++i)
            Picture(scene, body->GetSceneObject(), "Coin", "coin", {0.5f, 0.5f}, {i * 190.0f, 30}, {150, 150});
        // Anchored to the middle of the panel's bottom edge: with a centred pivot, 110 up less
        // half of the 120 height leaves a gap of 50 below the button.
        eng::Image* ok = Picture(scene, body->GetSceneObject(), "BtnOk", "panel", {0.5f, 0}, {0, 110}, {420, 120});
        ok->SetColor({0.45f, 0.78f, 0.42f, 1});
        Picture(scene, ok->GetSceneObject(), "Coin", "coin", {0.5f, 0.5f}, {-70, 0}, {80, 80});
        Number(scene, ok->GetSceneObject(), "+75", {50, 0}, {160, 90}, 58, {1, 1, 1, 1});
        eng::Image* close = Picture(scene, body->GetSceneObject(), "BtnBack", "button_round", {1, 1}, {-20, -20}, {130, 130});
        Cross(scene, close->GetSceneObject(), {0.55f, 0.58f, 0.66f, 1});
        auto* pop = root->AddComponent<PicturePopUIForm>();
        // These fields are wired by hand and must be set before the root is returned, since the
        // caller gets the finished screen from here. The transform given as panel is the one whose
        // scale the test reads mid-pop.
        pop->cgBlocker = backdropCg;
        pop->panel = body->GetTransform();
        pop->btnBack = close->GetSceneObject()->AddComponent<eng::Button>();
        return root;
    });
}

TEST(ScreenPictures, AFadeScreenAndAPopUpMidPopOverTheBoard) {
    struct Shape {
        const char* name;
        int width, height;
    };
    // The width stays at 1080 and only the height changes, so the shapes differ in aspect ratio
    // alone. The name becomes the end of each picture's file name.
    const Shape shapes[] = {{"9x16", 1080, 1920}, {"3x4", 1080, 1440}, {"9x21", 1080, 2520}};
    RegisterScreens();
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The screen size is fixed when the game is made, so each shape gets a new game. The
        // templates registered above serve all three.
        realgame::RealGame game({static_cast<float>(shape.width), static_cast<float>(shape.height)}, {{"Level", 12}});
        ASSERT_TRUE(game.StartAndAgree());
        eng::Engine& engine = *game.Engine;
        Vortan::UI::IUIManager* ui = game.UI();
        ui->ShowUI<PictureFadeUIForm>();
        // The fade has to be over before the pop-up is shown; CanInteract confirms it, so the lock
        // seen later belongs to the pop.
        engine.RunFor(0.3f);
        ASSERT_TRUE(ui->GetUI<PictureFadeUIForm>()->CanInteract());
        ui->ShowUI<PicturePopUIForm>();
        engine.RunFrames(8); // 8 of the pop's 18 frames
        auto* pop = ui->GetUI<PicturePopUIForm>();
        // These two bounds prove that the picture catches the pop on its way: the panel has
        // already grown past half size, yet the group is not fully opaque.
        EXPECT_GT(pop->panel->LocalScale().x, 0.5f);
        EXPECT_LT(pop->CanvasGroup->Alpha, 1.0f);
        EXPECT_TRUE(ui->IsLockInput()) << "mid-pop, touches wait";
        EXPECT_TRUE(game.Shot(std::string("screens_mid_pop_") + shape.name));
        // Ten of the pop's frames are left. At 60 frames a second 0.4 seconds is 24 frames, so the
        // second picture shows the screen at rest.
        engine.RunFor(0.4f);
        EXPECT_FALSE(ui->IsLockInput());
        EXPECT_TRUE(game.Shot(std::string("screens_open_") + shape.name));
    }
    // The default font and the template registry outlive the games made here, so both are cleared
    // for the tests that follow in the same process.
    eng::Text::SetDefaultFont(nullptr);
    eng::TemplateRegistry::Instance().Unregister("UI/PictureFadeUIForm");
    eng::TemplateRegistry::Instance().Unregister("UI/PicturePopUIForm");
}

} // namespace
