// The stored template "UI/BannerSafeUIForm": the screen dimmed, and over it the area clear of
// the banner and the notch, lit and framed, so the player sees where the game's controls stay.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/BannerSafeArea.h"
#include "game/UI/UIForms/BannerSafeUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr eng::Color Edge{1.0f, 0.84f, 0.36f, 1};

// The gold frame: one line along each side, by its anchors and offsets.
struct Side {
    const char* name;
    eng::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
};
constexpr float W = 10;
constexpr Side Sides[] = {
    {"Top", {0, 1}, {1, 1}, {0, -W}, {0, 0}},
    {"Bottom", {0, 0}, {1, 0}, {0, 0}, {0, W}},
    {"Left", {0, 0}, {0, 1}, {0, 0}, {W, 0}},
    {"Right", {1, 0}, {1, 1}, {-W, 0}, {0, 0}},
};

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "BannerSafeUIForm");
    auto* form = root->AddComponent<BannerSafeUIForm>();
    Dimmer(scene, root, 0.72f);
    eng::SceneObject* content = Fill(scene, root, "Content");
    auto* lit = content->AddComponent<eng::Image>();
    lit->SetColor({0.49f, 0.6f, 1.0f, 0.22f});
    lit->RaycastTarget = false;
    for (const Side& side : Sides) {
        eng::RectTransform* r = RectOf(Picture(scene, content, side.name, "", "", {0.5f, 0.5f}, {0, 0}, {0, 0}, Edge)->GetSceneObject());
        r->SetAnchorMin(side.anchorMin);
        r->SetAnchorMax(side.anchorMax);
        r->SetOffsetMin(side.offsetMin);
        r->SetOffsetMax(side.offsetMax);
    }
    form->bannerSafeArea = content->AddComponent<BannerSafeArea>();
    return root;
}

} // namespace

void BannerSafeUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/BannerSafeUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/BannerSafeUIForm", Build);
}
