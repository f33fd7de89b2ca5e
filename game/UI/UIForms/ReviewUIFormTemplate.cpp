// The stored template "UI/ReviewUIForm": a card with the question, the invitation, five stars
// (a filled star over each empty one), the Rate and feedback buttons in one place (one shows at
// a time) and "Not now" under them.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/Review/ReviewStarGroup.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

// Makes one prompt under `parent` and wires it. The stars go to three holders at once: the form
// for the taps, and ReviewStarGroup and RateStartCtrl on the row.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "ReviewUIForm");
    eng::Image* dim = Dimmer(scene, root);
    auto* form = root->AddComponent<ReviewUIForm>();
    form->cgBlocker = Group(dim->GetSceneObject());
    eng::Image* card = Picture(scene, root, "Panel", "", "card_large", {0.5f, 0.5f}, {0, 20}, {900, 1000});
    card->RaycastTarget = true;
    form->panel = card->GetTransform();
    eng::SceneObject* c = card->GetSceneObject();
    Localized(scene, c, "Title", "review_title", {0.5f, 1}, {0, -110}, {780, 110}, 66, Ink);
    // The form keeps the scene object and not the text, because it switches the whole invitation
    // on and off.
    form->hint = Localized(scene, c, "hint", "review_hint", {0.5f, 1}, {0, -230}, {780, 90}, 46, {0.33f, 0.38f, 0.5f, 1})
                     ->GetSceneObject();

    eng::SceneObject* row = Box(scene, c, "Stars", {0.5f, 0.5f}, {0, 40}, {800, 150});
    auto* group = row->AddComponent<ReviewStarGroup>();
    auto* rate = row->AddComponent<RateStartCtrl>();
    // RateStartCtrl has five separate fields instead of an array. Their addresses are listed here
    // so the loop can fill them by index; the order has to match the stars from left to right.
    eng::Button** named[] = {&rate->Star_1, &rate->Star_2, &rate->Star_3, &rate->Star_4, &rate->Star_5};
    for (int i = 0; i < 5; ++i) {
        // Star centres are 160 apart around the row's middle: i = 0 gives -320, i = 2 gives 0 and
        // i = 4 gives 320. At 140 wide they leave gaps of 20 and span -390 to 390, inside the 800
        // wide row.
        eng::Image* empty = Picture(scene, row, "Star_" + std::to_string(i + 1), AchieveSprites::Atlas, "star_empty",
                                    {0.5f, 0.5f}, {-320.0f + 160.0f * i, 0}, {140, 140});
        // A child of the empty star with the same centre and size, so it covers the empty one
        // completely while it shows.
        eng::Image* full = Picture(scene, empty->GetSceneObject(), "Full", AchieveSprites::Atlas, "star_full",
                                   {0.5f, 0.5f}, {0, 0}, {140, 140});
        // The filled star lies over the button's own picture; taking no touches, it leaves them to
        // the button.
        full->RaycastTarget = false;
        eng::Button* button = MakeButton(empty->GetSceneObject());
        group->starsBtn[i] = button;
        group->starsImage[i] = full;
        *named[i] = button;
        // The position in this array decides what a tap means: the form treats the last entry as
        // the high rating and the others as low ones.
        form->Stars[i] = button;
    }
    form->reviewStarGroup = group;

    eng::Image* like = Picture(scene, c, "Like", "", "button_green", {0.5f, 0}, {0, 230}, {480, 150});
    Localized(scene, like->GetSceneObject(), "Text", "review_like", {0.5f, 0.5f}, {0, 6}, {420, 110}, 54);
    form->Like = MakeButton(like->GetSceneObject());
    // Same anchor, position and size as Like, so the two would overlap if both were active; the
    // form hides both when a showing starts.
    eng::Image* feedback = Picture(scene, c, "Feedback", "", "button_orange", {0.5f, 0}, {0, 230}, {480, 150});
    Localized(scene, feedback->GetSceneObject(), "Text", "review_feedback", {0.5f, 0.5f}, {0, 6}, {420, 110}, 46);
    form->Feedback = MakeButton(feedback->GetSceneObject());
    // The picture has alpha 0, so only the words are seen, while the button keeps a 400 by 90
    // area. It ends 135 above the card's bottom, 20 below the buttons over it, which start at 155.
    eng::Image* cancel = Picture(scene, c, "Cancel", "", "", {0.5f, 0}, {0, 90}, {400, 90}, {1, 1, 1, 0});
    Localized(scene, cancel->GetSceneObject(), "Text", "review_cancel", {0.5f, 0.5f}, {0, 0}, {400, 90}, 44,
              {0.45f, 0.5f, 0.62f, 1});
    form->Cancel = MakeButton(cancel->GetSceneObject());
    return root;
}

} // namespace

// Safe to call again: an existing entry under this name is kept.
void ReviewUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/ReviewUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/ReviewUIForm", Build);
}
