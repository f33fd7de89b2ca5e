// The stored template "UI/PropsBuyUIForm": a card with the prop's picture, name and what it
// does, the coin balance, and two ways to get the pack: 800 coins or a video.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace UI::UIForms {

namespace {

// Builds one product's panel inside the card and returns the canvas group the form keeps for it.
// The four calls pass the same card, and each panel has the same centre and 860 by 1000 size, so
// the panels lie exactly on top of each other and only one can be read at a time.
eng::CanvasGroup* Case(eng::Scene& scene, eng::SceneObject* card, const char* name, const char* icon, const char* title,
                       const char* desc, const char* count) {
    eng::SceneObject* o = Box(scene, card, name, {0.5f, 0.5f}, {0, 0}, {860, 1000});
    Localized(scene, o, "Title", title, {0.5f, 1}, {0, -110}, {700, 110}, 72, Ink);
    eng::Image* plate = Picture(scene, o, "Plate", "Bg_UISkins_SA", "img_toolBtn_0", {0.5f, 1}, {0, -340}, {280, 280});
    Picture(scene, plate->GetSceneObject(), "Icon", "", icon, {0.5f, 0.5f}, {0, 10}, {180, 180});
    // An empty count leaves the badge out altogether. The first character is read without a null
    // check, so a product without a count passes "" and not a null pointer.
    if (count[0] != 0) {
        // The badge hangs on the plate's top right corner: its centre is 10 inside both edges and
        // it is 110 wide, so 45 of it sticks out.
        eng::Image* badge = Picture(scene, plate->GetSceneObject(), "Count", "", "badge_count", {1, 1}, {-10, -10}, {110, 110});
        Label(scene, badge->GetSceneObject(), "Text", count, {0.5f, 0.5f}, {0, 2}, {110, 100}, 50);
    }
    Localized(scene, o, "Desc", desc, {0.5f, 1}, {0, -560}, {720, 130}, 46, {0.33f, 0.38f, 0.5f, 1});
    return Group(o, 0);
}

// Run through the registry to make one pop-up under `parent`. It creates the form component early,
// then hands it each control as soon as that control exists; a handle not set here stays empty in
// the form.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "PropsBuyUIForm");
    eng::Image* dim = Dimmer(scene, root);
    auto* form = root->AddComponent<PropsBuyUIForm>();
    form->cgBlocker = Group(dim->GetSceneObject());

    eng::Image* card = Picture(scene, root, "Panel", "", "card_large", {0.5f, 0.5f}, {0, 20}, {880, 1060});
    // A touch on a bare part of the card stops at the card instead of reaching the dimmer behind
    // it.
    card->RaycastTarget = true;
    form->panel = card->GetTransform();
    eng::SceneObject* c = card->GetSceneObject();
    // The badge texts are fixed strings, not taken from StockAdded, so a change to a pack's size
    // has to be made in both places.
    form->caseUndo = Case(scene, c, "caseUndo", "icon_undo", "props_undo_title", "props_undo_desc", "+5");
    form->caseAddPipe = Case(scene, c, "caseAddPipe", "icon_addpipe", "props_addpipe_title", "props_addpipe_desc", "+1");
    form->caseTap = Case(scene, c, "caseTap", "icon_tap", "props_tap_title", "props_tap_desc", "+2");
    form->caseShowAnswer = Case(scene, c, "caseShowAnswer", "icon_answer", "props_answer_title", "props_answer_desc", "");

    // The balance, top left of the card.
    eng::Image* frame = Picture(scene, c, "coinFrame", "Bg_UISkins_SA", "img_coin_0", {0.5f, 0}, {0, 330}, {300, 96});
    form->coinFrame = frame;
    Picture(scene, frame->GetSceneObject(), "Coin", "Common", "coin", {0, 0.5f}, {6, 0}, {100, 100});
    // The "0" is only a starting text; building the template reads no balance.
    form->coinNum = Label(scene, frame->GetSceneObject(), "coinNum", "0", {0.5f, 0.5f}, {24, 0}, {190, 84}, 46);

    // Coins on the left, a video on the right.
    eng::Image* buy = Picture(scene, c, "buyButton", "", "button_orange", {0.5f, 0}, {-205, 150}, {380, 150});
    Picture(scene, buy->GetSceneObject(), "Coin", "Common", "coin", {0.5f, 0.5f}, {-90, 6}, {84, 84});
    // Written from the form's own constant, so the label follows a change of Price.
    Label(scene, buy->GetSceneObject(), "Price", std::to_string(PropsBuyUIForm::Price), {0.5f, 0.5f}, {40, 6}, {200, 100}, 58);
    form->buyButton = MakeButton(buy->GetSceneObject());
    eng::Image* ad = Picture(scene, c, "adButton", "", "button_green", {0.5f, 0}, {205, 150}, {380, 150});
    Picture(scene, ad->GetSceneObject(), "Video", "", "icon_video", {0.5f, 0.5f}, {-100, 6}, {84, 84});
    // The word right of the video (which ends 58 left of the middle), short of the rounded end.
    OneLine(Localized(scene, ad->GetSceneObject(), "Free", "free", {0.5f, 0.5f}, {58, 6}, {212, 100}, 54));
    form->adButton = MakeButton(ad->GetSceneObject());

    eng::Image* close = Picture(scene, c, "closeButton", "Common", "button_round", {1, 1}, {-30, -30}, {130, 130});
    Picture(scene, close->GetSceneObject(), "Icon", "", "icon_close", {0.5f, 0.5f}, {0, 4}, {70, 70}, {0.55f, 0.58f, 0.66f, 1});
    form->closeButton = MakeButton(close->GetSceneObject());
    // One button fills both the form's closeButton and the btnBack it inherits, so listeners added
    // through either field sit on the same button.
    form->btnBack = form->closeButton;
    return root;
}

} // namespace

// The Has check makes repeated calls harmless: the first registration stays and later ones do
// nothing.
void PropsBuyUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/PropsBuyUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/PropsBuyUIForm", Build);
}

} // namespace UI::UIForms
