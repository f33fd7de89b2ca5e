// The stored template "UI/AchievementUIForm": the top bar, the three cups with their counts on a
// card, and under them the clipped, scrolling page of set titles and achievement rows; medals
// fly on a layer above everything.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/Achievement/AchievementRow.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

// Builds the object tree and stores each part the form later reads or animates in the form's
// handles. A handle left unset here makes the form skip that part.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "AchievementUIForm");
    auto* form = root->AddComponent<AchievementUIForm>();
    SettingsParts::Backdrop(scene, root);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    SettingsParts::TopBar bar = SettingsParts::MakeTopBar(scene, safe, "achievements_title");
    form->backBtn = bar.back;
    form->backButtonImage = bar.backImage;
    // The coin frame and the plus both open the shop, so each has its own handle.
    form->MoreCoin = bar.coinFrameButton;
    form->MoreCoin_Back = bar.plus;
    form->coinFrameImage = bar.coinFrame;
    form->coinCount = bar.coinText;
    form->coinIcon = bar.coinIcon;

    // The cups.
    eng::Image* card = Panel(scene, safe, "Cups", {0.5f, 1}, {0, -300}, {960, 170}, SettingsParts::CardColour);
    // The card and its cups are only decoration and take no touches.
    card->RaycastTarget = false;
    // The three arrays share one index, gold, silver, bronze, which must match the order
    // GetCupNumber fills and UpdateCups reads.
    const char* cups[] = {"cup_gold", "cup_silver", "cup_bronze"};
    eng::Handle<eng::Image>* images[] = {&form->goldMedalImage, &form->silverMedalImage, &form->bronzeMedalImage};
    eng::Handle<eng::Text>* counts[] = {&form->GoldCupCount, &form->SilverCupCount, &form->BronzeCupCount};
    for (int i = 0; i < 3; ++i) {
        // Columns stand at -300, 0 and 300; the first cup is therefore centred at -350 and its
        // count at -240.
        const float x = -300.0f + 300.0f * i;
        eng::Image* cup = Picture(scene, card->GetSceneObject(), cups[i], AchieveSprites::Atlas, cups[i], {0.5f, 0.5f}, {x - 50, 0}, {120, 120});
        cup->RaycastTarget = false;
        *images[i] = cup;
        *counts[i] = Label(scene, card->GetSceneObject(), std::string(cups[i]) + "Count", "0", {0.5f, 0.5f}, {x + 60, 0}, {120, 80}, 52);
    }

    // The page of sets.
    SettingsParts::ScrollPage page = SettingsParts::MakeScrollPage(scene, safe, 400, 960, 100);
    eng::SceneObject* view = page.view;
    // Awake hands this view the list of sets, so the page starts without rows.
    auto* sets = view->AddComponent<AchieveSetViewControl>();
    sets->rectTransform = page.content;
    form->achieveSetView = sets;

    // Added to the root after the safe area, so medals draw over the page and are not clipped by
    // its scrolling view. StartMedalCollectSq does nothing without this layer.
    eng::SceneObject* area = Fill(scene, root, "AnimationArea");
    form->animationArea = area->GetTransform();
    return root;
}

} // namespace

void AchievementUIForm::RegisterTemplate() {
    // A repeated call keeps the first registration.
    if (!eng::TemplateRegistry::Instance().Has("UI/AchievementUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/AchievementUIForm", Build);
}
