// The stored template "UI/QuitConfirmUIForm": a card asking whether to leave, with Quit and a
// close button.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/QuitConfirmUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

// Makes one pop-up under `parent` and fills the form's own Quit handle as well as the inherited
// cgBlocker, panel and btnBack. The listeners are not added here; the form's Awake puts its own on
// Quit.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "QuitConfirmUIForm");
    eng::Image* dim = Dimmer(scene, root);
    auto* form = root->AddComponent<QuitConfirmUIForm>();
    form->cgBlocker = Group(dim->GetSceneObject());
    eng::Image* card = Picture(scene, root, "Panel", "", "card_small", {0.5f, 0.5f}, {0, 20}, {860, 640});
    // Touches on the card's bare area end here and do not fall through to the dimmer.
    card->RaycastTarget = true;
    form->panel = card->GetTransform();
    eng::SceneObject* c = card->GetSceneObject();
    // Clear of the close button in the card's top right corner.
    Localized(scene, c, "Title", "quit_title", {0.5f, 1}, {0, -120}, {540, 110}, 66, Ink);
    Localized(scene, c, "Desc", "quit_desc_saved", {0.5f, 0.5f}, {0, 30}, {700, 160}, 46, {0.33f, 0.38f, 0.5f, 1});
    eng::Image* quit = Picture(scene, c, "Quit", "", "button_orange", {0.5f, 0}, {0, 130}, {420, 150});
    OneLine(Localized(scene, quit->GetSceneObject(), "Text", "quit", {0.5f, 0.5f}, {0, 6}, {360, 110}, 56));
    form->Quit = MakeButton(quit->GetSceneObject());
    // With its centre 30 inside the corner and a width of 130, the button reaches from 335 to 465
    // right of the card's middle. The title, 540 wide, ends at 270, so 65 stay free between them.
    eng::Image* close = Picture(scene, c, "btnBack", "Common", "button_round", {1, 1}, {-30, -30}, {130, 130});
    Picture(scene, close->GetSceneObject(), "Icon", "", "icon_close", {0.5f, 0.5f}, {0, 4}, {70, 70}, {0.55f, 0.58f, 0.66f, 1});
    form->btnBack = MakeButton(close->GetSceneObject());
    return root;
}

} // namespace

// Registers the builder once; a later call finds the name taken and leaves it alone.
void QuitConfirmUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/QuitConfirmUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/QuitConfirmUIForm", Build);
}
