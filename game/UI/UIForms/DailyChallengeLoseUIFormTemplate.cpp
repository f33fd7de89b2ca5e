// The stored templates "UI/DailyChallengeReviveUIForm" and "UI/DailyChallengeLoseUIForm": a
// card over a dark cover with the title, for the revive offer its subtitle with Yes (for a
// video) and No, for the lose screen Try again and Back.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"
#include "game/UI/UIForms/DailyChallengeReviveUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

constexpr const char* Daily = "DailyChallenge_SA";

// Makes one button anchored to the card's bottom edge, so a larger y places it higher. An empty
// icon name gives a button with text alone.
eng::Button* CardButton(eng::Scene& scene, eng::SceneObject* card, const std::string& name, const std::string& sprite,
                        const std::string& key, const std::string& icon, eng::Vector2 position) {
    eng::Image* face = Picture(scene, card, name, "", sprite, {0.5f, 0}, position, {560, 150});
    // The text moves right to make room for the icon. On a face 560 wide the icon's centre is 80
    // from the left edge, or -200 from the middle, and it reaches to about -158; the text box, 400
    // wide and centred on 40, begins at -160.
    const float x = icon.empty() ? 0.0f : 40.0f;
    if (!icon.empty())
        Picture(scene, face->GetSceneObject(), "Icon", "", icon, {0, 0.5f}, {80, 6}, {84, 84});
    OneLine(Localized(scene, face->GetSceneObject(), "Text", key, {0.5f, 0.5f}, {x, 6}, {400, 110}, 52));
    return MakeButton(face->GetSceneObject());
}

// The card both screens share: the cover, the card, its picture and title.
eng::SceneObject* Card(eng::Scene& scene, eng::SceneObject* root, const char* picture, eng::Color tint,
                       const std::string& titleKey, LocalizedText** title) {
    Dimmer(scene, root, 0.8f);
    eng::Image* card = Picture(scene, root, "Card", "", "card_large", {0.5f, 0.5f}, {0, 0}, {880, 1060});
    // Slicing stretches the middle of the picture and keeps its corners in shape at 880 by 1060.
    card->Type = eng::ImageType::Sliced;
    Picture(scene, card->GetSceneObject(), "Picture", Daily, picture, {0.5f, 1}, {0, -230}, {260, 293}, tint);
    *title = Localized(scene, card->GetSceneObject(), "Title", titleKey, {0.5f, 1}, {0, -440}, {800, 120}, 64, Ink);
    // The card is the return value because the callers hang their own text and buttons on it. The
    // title leaves through the pointer, which is written without a check and so must not be null.
    return card->GetSceneObject();
}

eng::SceneObject* BuildRevive(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "DailyChallengeReviveUIForm");
    auto* form = root->AddComponent<DailyChallengeReviveUIForm>();
    LocalizedText* title = nullptr;
    eng::SceneObject* card = Card(scene, root, "trophy_gold", White, "revive_title", &title);
    form->Title = title;
    // The key is set here without arguments; the form's Awake sets it again with "+3" filled in.
    form->Subtitle = Localized(scene, card, "Subtitle", "revive_subtitle_new", {0.5f, 1}, {0, -560}, {780, 120}, 44, Ink);
    // The two buttons stand at 300 and 120 and are 150 high, so the upper one ends at 225, the
    // lower one at 195, and 30 units stay free between them. The lose card uses the same places.
    form->Btn_Yes = CardButton(scene, card, "Btn_Yes", "button_green", "revive_yes", "icon_video", {0, 300});
    form->Btn_No = CardButton(scene, card, "Btn_No", "button_blue", "revive_no", "", {0, 120});
    return root;
}

eng::SceneObject* BuildLose(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "DailyChallengeLoseUIForm");
    auto* form = root->AddComponent<DailyChallengeLoseUIForm>();
    LocalizedText* title = nullptr;
    // The tint dulls the silver trophy, while the revive card passes White for its gold one.
    eng::SceneObject* card = Card(scene, root, "trophy_silver", {0.55f, 0.58f, 0.68f, 1}, "dc_lose_title", &title);
    form->Title = title;
    form->Btn_Restart = CardButton(scene, card, "Btn_Restart", "button_green", "restart", "", {0, 300});
    form->Btn_Back = CardButton(scene, card, "Btn_Back", "button_blue", "back", "", {0, 120});
    return root;
}

} // namespace

void DailyChallengeReviveUIForm::RegisterTemplate() {
    // Each of the two templates is guarded by its own name, so they can be registered in either
    // order and more than once.
    if (!eng::TemplateRegistry::Instance().Has("UI/DailyChallengeReviveUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DailyChallengeReviveUIForm", BuildRevive);
}

void DailyChallengeLoseUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/DailyChallengeLoseUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DailyChallengeLoseUIForm", BuildLose);
}
