// The stored template "UI/TimeOutUIForm": a dimmed screen and the "time's up" banner, a warm
// band across the screen under a ringing alarm clock. The banner's rect holds the clock too, so
// nothing of it shows once the banner has left the screen.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/UI/UIForms/TimeOutUIForm.h"

using namespace TemplateKit;

namespace {

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "TimeOutUIForm");
    // The dimmer keeps the board out of reach once the time is up.
    Dimmer(scene, root, 0.55f);
    // The banner and its band run across the whole width of any screen shape.
    eng::SceneObject* banner = Box(scene, root, "Panel", {0.5f, 0.5f}, {0, 0}, {0, 440});
    eng::Image* band = Picture(scene, banner, "Band", "", "banner_timeout", {0.5f, 0.5f}, {0, -50}, {0, 340});
    for (eng::RectTransform* r : {RectOf(banner), RectOf(band->GetSceneObject())}) {
        const eng::Vector2 at = r->AnchoredPosition();
        r->SetAnchorMin({0, 0.5f});
        r->SetAnchorMax({1, 0.5f});
        r->SetAnchoredPosition(at);
    }
    Picture(scene, banner, "Clock", "", "alarm_clock", {0.5f, 0.5f}, {0, 100}, {240, 240});
    Localized(scene, banner, "Shadow", "time_up", {0.5f, 0.5f}, {0, -124}, {1040, 140}, 86, {0.5f, 0.08f, 0.13f, 0.6f});
    Localized(scene, banner, "Text", "time_up", {0.5f, 0.5f}, {0, -118}, {1040, 140}, 86);
    auto* form = root->AddComponent<TimeOutUIForm>();
    form->panel = RectOf(banner);
    return root;
}

} // namespace

void TimeOutUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/TimeOutUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/TimeOutUIForm", Build);
}
