// The stored template "Prefab/AchieveFinishHintPopup": a dark panel with a gold rim that slides
// down from above the top edge, with the achievement's icon, name, condition and coins, and the
// cup that flies from it to a copy of the settings button at the top left.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr eng::Vector2 Top{0.5f, 1.0f};

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Fill(scene, parent, "AchieveFinishHintPopup");
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    auto* toast = root->AddComponent<AchieveFinishHintPopup>();

    // The copy of the game screen's settings button the cup lands in.
    eng::Image* setting = Picture(scene, safe, "SettingImage", "Bg_UISkins_SA", "img_setBtn_0", {0, 1}, {100, -104}, {132, 132});
    setting->RaycastTarget = false;
    Picture(scene, setting->GetSceneObject(), "Icon", "", "icon_settings", {0.5f, 0.5f}, {0, 4}, {84, 84})->RaycastTarget = false;
    toast->settingImage = setting;
    toast->settingCg = Group(setting->GetSceneObject(), 0);
    toast->achieveDestination = setting->GetTransform();

    eng::SceneObject* destination = Box(scene, safe, "PanelDestination", Top, {0, -40}, {10, 10});
    toast->panelDestination = destination->GetTransform();

    eng::Image* panel = Picture(scene, safe, "AchieveHint", AchieveSprites::Atlas, "toast_panel", Top, {0, 280}, {940, 240});
    panel->Type = eng::ImageType::Sliced;
    toast->achieveHint = MakeButton(panel->GetSceneObject());
    eng::SceneObject* p = panel->GetSceneObject();
    toast->achieveIcon = Picture(scene, p, "AchieveIcon", AchieveSprites::Atlas, "icon_levels", {0, 0.5f}, {110, 0}, {128, 128});
    toast->achieveIcon->RaycastTarget = false;
    // The name over its condition, which may take two lines.
    eng::SceneObject* words = Fill(scene, p, "Words");
    toast->achieveName = Localized(scene, words, "AchieveName", "", {0, 0.5f}, {470, 40}, {500, 64}, 46, Gold);
    toast->achieveRequest = Localized(scene, words, "AchieveRequest", "", {0, 0.5f}, {470, -34}, {500, 80}, 32, White);
    Picture(scene, p, "CoinIcon", "Common", "coin", {1, 0.5f}, {-110, 22}, {72, 72})->RaycastTarget = false;
    toast->coinNum = Label(scene, p, "CoinNum", "+0", {1, 0.5f}, {-110, -42}, {160, 50}, 38, Gold);

    eng::Image* cup = Picture(scene, safe, "AchieveCup", AchieveSprites::Atlas, "cup_gold", Top, {0, -40}, {150, 150});
    cup->RaycastTarget = false;
    toast->achieveCup = cup->GetTransform();
    return root;
}

} // namespace

void AchieveFinishHintPopup::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("Prefab/AchieveFinishHintPopup"))
        eng::TemplateRegistry::Instance().Register("Prefab/AchieveFinishHintPopup", Build);
}
