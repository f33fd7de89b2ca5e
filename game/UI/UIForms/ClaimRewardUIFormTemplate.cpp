// The stored template "UI/ClaimRewardUIForm": a dark cover, the title ribbon with streamers, a
// warm turning halo with the carrier of the bought item in front of it, and the Claim button at
// the bottom.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ScrollView/ShopItemTemplates.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/ClaimRewardUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "ClaimRewardUIForm");
    auto* form = root->AddComponent<ClaimRewardUIForm>();
    Dimmer(scene, root, 0.8f);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();

    // The title on its ribbon, with streamers behind, as on the level end screen.
    Picture(scene, safe, "streamers", "", "streamers", {0.5f, 1}, {0, -330}, {1000, 300});
    eng::Image* ribbon = Picture(scene, safe, "Ribbon", "", "ribbon", {0.5f, 1}, {0, -360}, {900, 200});
    Localized(scene, ribbon->GetSceneObject(), "Title", "claim_new_item", {0.5f, 0.5f}, {0, 14}, {700, 120}, 70);

    eng::SceneObject* middle = Box(scene, safe, "Middle", {0.5f, 0.5f}, {0, 60}, {1000, 1000});
    eng::Image* halo = Picture(scene, middle, "Halo", "GameUIFx_SA", "halo", {0.5f, 0.5f},
                               {0, ClaimRewardUIForm::RestY}, {960, 960}, {1, 0.9f, 0.55f, 0.75f});
    Group(halo->GetSceneObject(), 0);
    form->Halo = halo->GetTransform();
    eng::SceneObject* reward = Box(scene, middle, "Reward", {0.5f, 0.5f}, {0, ClaimRewardUIForm::RestY}, {300, 360});
    form->Reward = reward->GetTransform();

    eng::Image* claim = Picture(scene, safe, "ClaimBtn", "", "button_green", {0.5f, 0}, {0, 330}, {460, 156});
    OneLine(Localized(scene, claim->GetSceneObject(), "Text", "claim", {0.5f, 0.5f}, {0, 6}, {380, 110}, 58));
    form->ClaimBtn = MakeButton(claim->GetSceneObject());
    return root;
}

} // namespace

void ClaimRewardUIForm::RegisterTemplate() {
    ShopItemTemplates::EnsureRegistered();
    if (!eng::TemplateRegistry::Instance().Has("UI/ClaimRewardUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/ClaimRewardUIForm", Build);
}
