// The stored template "UI/GuideUIForm": a dark cover over every screen that catches touches,
// with a canvas of its own, and the pointing finger, hidden until a guide places it.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/UIForms/GuideUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "GuideUIForm");
    auto* form = root->AddComponent<GuideUIForm>();
    eng::Image* cover = Dimmer(scene, root, 0.72f);
    eng::SceneObject* blocker = cover->GetSceneObject();
    blocker->SetName("Blocker");
    blocker->AddComponent<eng::Canvas>();
    // A plain button: the cover neither shrinks, sounds nor changes its shade when touched.
    auto* button = blocker->AddComponent<eng::Button>();
    button->transition = eng::SelectableTransition::None;
    form->blocker = button;
    eng::Image* finger = Picture(scene, root, "Finger", "", "finger", {0.5f, 0.5f}, {0, 0}, {200, 200});
    finger->GetSceneObject()->SetActive(false);
    form->finger = finger;
    return root;
}

} // namespace

void GuideUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/GuideUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/GuideUIForm", Build);
}
