// The stored template "UI/ChallengeLevelReviveUIForm": a dimmed screen and the carnival panel of
// the special levels with the "time's up" title, a stopwatch with a gold plus, the offer of 20
// more seconds, a green Continue with the video mark (which pulses) and a plum Quit.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ChallengeLevel/ChallengeLevelWidgets.h"
#include "game/UI/ButtonPopAnim.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace UI::UIForms {

namespace {

using ChallengeLevel::Atlas;

eng::Button* PanelButton(eng::Scene& scene, eng::SceneObject* panel, const std::string& name, const std::string& sprite,
                         const std::string& key, bool video, eng::Vector2 position) {
    eng::Image* face = Picture(scene, panel, name, Atlas, sprite, {0.5f, 0}, position, {600, 150});
    face->Type = eng::ImageType::Sliced;
    const float x = video ? 44.0f : 0.0f;
    if (video)
        Picture(scene, face->GetSceneObject(), "Icon", "", "icon_video", {0, 0.5f}, {70, 6}, {88, 88});
    OneLine(Localized(scene, face->GetSceneObject(), "Text", key, {0.5f, 0.5f}, {x, 6}, {video ? 400.0f : 520.0f, 110}, 56));
    return MakeButton(face->GetSceneObject());
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "ChallengeLevelReviveUIForm");
    // The cover keeps the paused board out of reach.
    Dimmer(scene, root, 0.72f);
    eng::Image* card = Picture(scene, root, "Panel", Atlas, "revive_panel", {0.5f, 0.5f}, {0, 0}, {900, 1120});
    card->Type = eng::ImageType::Sliced;
    eng::SceneObject* panel = card->GetSceneObject();
    Localized(scene, panel, "TitleShadow", "time_up", {0.5f, 1}, {0, -121}, {800, 130}, 84, {0.3f, 0.04f, 0.16f, 0.6f});
    Localized(scene, panel, "Title", "time_up", {0.5f, 1}, {0, -115}, {800, 130}, 84);
    Picture(scene, panel, "Clock", Atlas, "revive_clock", {0.5f, 1}, {0, -345}, {320, 320});
    LocalizedText* offer = Localized(scene, panel, "Offer", "challenge_revive_offer", {0.5f, 1}, {0, -590}, {780, 150}, 50);
    offer->SetKey("challenge_revive_offer", {std::to_string(ChallengeLevelReviveUIForm::ContinueSeconds)});
    auto* form = root->AddComponent<ChallengeLevelReviveUIForm>();
    form->panel = RectOf(panel);
    form->continueButton = PanelButton(scene, panel, "continueButton", "button_continue", "continue", true, {0, 330});
    auto* pulse = form->continueButton->GetSceneObject()->AddComponent<ButtonPopAnim>();
    pulse->playOnEnable = false;
    form->quitButton1 = PanelButton(scene, panel, "quitButton1", "button_quit", "quit", false, {0, 150});
    return root;
}

} // namespace

void ChallengeLevelReviveUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/ChallengeLevelReviveUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/ChallengeLevelReviveUIForm", Build);
}

} // namespace UI::UIForms
