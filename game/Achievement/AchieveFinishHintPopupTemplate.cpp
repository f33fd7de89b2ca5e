// The stored template "Prefab/AchieveFinishHintPopup": a dark panel with a gold rim that slides
// down from above the top edge, with the achievement's icon, name, condition and coins, and the
// cup that flies from it to a copy of the settings button at the top left. As the panel lands, a
// burst of gold twinkles over it and confetti thrown out from behind it.
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr eng::Vector2 Top{0.5f, 1.0f};

// The burst's particles, in canvas units and seconds; the pull is the board's effects' own.
constexpr float Pull = 1800.0f;
const eng::Color Gold{1.0f, 0.86f, 0.38f, 1}, Cream{1.0f, 0.98f, 0.85f, 1};
const eng::Color Pink{1.0f, 0.45f, 0.7f, 1}, Cyan{0.3f, 0.85f, 1.0f, 1};

eng::ParticleSystem* Emitter(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const char* sprite) {
    eng::SceneObject* object = scene.CreateObject<eng::RectTransform>(name, parent);
    auto* ps = object->AddComponent<eng::ParticleSystem>();
    ps->PlayOnAwake = false;
    ps->Looping = false;
    ps->RateOverTime = 0;
    ps->Duration = 0.5f;
    // In the panel's own units: the burst keeps to the panel wherever the screen puts it.
    ps->SimulationSpace = eng::ParticleSimulationSpace::Local;
    ps->Gravity = {0, -Pull};
    ps->ColorOverLifetimeEnabled = true;
    ps->ColorOverLifetime.Keys = {{0.0f, eng::Color(1, 1, 1, 1)}, {0.7f, eng::Color(1, 1, 1, 0.85f)}, {1.0f, eng::Color(1, 1, 1, 0)}};
    if (eng::Sprite* s = AchieveSprites::Get(sprite)) {
        ps->Texture = s->Texture;
        ps->UvMin = s->UVBottomLeft();
        ps->UvMax = s->UVTopRight();
    }
    object->AddComponent<eng::UIParticleRenderer>();
    return ps;
}

// Twinkles that pop up all over the panel and fade, with confetti (a child, played with them)
// thrown out every way from the panel's middle and falling away.
eng::ParticleSystem* LandingBurst(eng::Scene& scene, eng::SceneObject* panel) {
    eng::ParticleSystem* twinkles = Emitter(scene, panel, "UIParticle", "fx_twinkle");
    twinkles->StartLifetime = {0.6f, 1.1f};
    twinkles->StartSpeed = {20.0f, 90.0f};
    twinkles->StartSize = {26.0f, 54.0f};
    twinkles->StartColor = {Gold, Cream};
    twinkles->AngularVelocity = {-90.0f, 90.0f};
    twinkles->Shape.Type = eng::ParticleShapeType::Box;
    twinkles->Shape.BoxSize = {880.0f, 200.0f};
    twinkles->SizeOverLifetimeEnabled = true;
    twinkles->SizeOverLifetime = eng::AnimationCurve({{0.0f, 0.2f, 0, 0}, {0.25f, 1.15f, 0, 0}, {0.55f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});
    twinkles->Bursts.push_back({0.0f, 14, 1, 0.01f});
    twinkles->Bursts.push_back({0.2f, 10, 1, 0.01f});

    eng::ParticleSystem* confetti = Emitter(scene, twinkles->GetSceneObject(), "Confetti", "fx_confetti");
    confetti->StartLifetime = {0.9f, 1.3f};
    confetti->StartSpeed = {350.0f, 700.0f};
    confetti->StartSize = {16.0f, 26.0f};
    confetti->StartColor = {Pink, Cyan};
    confetti->StartRotation = {0.0f, 360.0f};
    confetti->AngularVelocity = {-420.0f, 420.0f};
    confetti->GravityModifier = 0.5f;
    confetti->Shape.Type = eng::ParticleShapeType::Circle;
    confetti->Shape.Radius = 90.0f;
    confetti->Shape.FromEdge = true;
    confetti->Bursts.push_back({0.0f, 30, 1, 0.01f});
    return twinkles;
}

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

    // The panel comes to rest whole on the screen, just under its top edge.
    eng::SceneObject* destination = Box(scene, safe, "PanelDestination", Top, {0, -150}, {10, 10});
    toast->panelDestination = destination->GetTransform();

    eng::Image* panel = Picture(scene, safe, "AchieveHint", AchieveSprites::Atlas, "toast_panel", Top, {0, 280}, {940, 240});
    panel->Type = eng::ImageType::Sliced;
    toast->achieveHint = MakeButton(panel->GetSceneObject());
    eng::SceneObject* p = panel->GetSceneObject();
    // First under the panel: the burst plays over its face and under its words.
    toast->uiParticle = LandingBurst(scene, p);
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
