// The stored templates "UI/BonusLevelHintUIForm" (title, two tubes and six coins floating over
// a glow, the description, Continue and the Skip text button) and "UI/BonusLevelEndUIForm"
// (one card: the continue offer, or the run's coin total with Close).
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/ButtonPopAnim.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

// Builds the announcement's tree and hands the form its handles. Positions are offsets from the
// screen's centre, so the layout holds on taller and shorter screens; the form animates these
// objects but takes their resting places from here.
eng::SceneObject* BuildHint(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "BonusLevelHintUIForm");
    auto* form = root->AddComponent<BonusLevelHintUIForm>();
    Dimmer(scene, root, 0.82f);
    // The dimmer sits on the root and covers the whole screen, while everything the player reads
    // or taps hangs under this object, which adapts to the screen's usable area.
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    eng::Image* ribbon = Picture(scene, safe, "Ribbon", "", "ribbon", {0.5f, 0.5f}, {0, 560}, {900, 200});
    LocalizedText* title = Localized(scene, ribbon->GetSceneObject(), "title", "bonus_title", {0.5f, 0.5f}, {0, 14}, {700, 120}, 70);
    form->title = title->GetSceneObject()->GetComponent<eng::Text>();
    // The glow stops above the description.
    form->icon = Picture(scene, safe, "icon", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 120}, {780, 780}, {1, 0.88f, 0.45f, 0.55f});

    // Tubes and coins get a group each because the form fades and scales them separately: on
    // Continue the tubes grow to 1.5 and the coins to 4.
    eng::SceneObject* pipes = Box(scene, safe, "pipeCg", {0.5f, 0.5f}, {0, 120}, {600, 600});
    form->pipeCg = Group(pipes);
    // The tubes stand 90 either side of the middle and are 130 wide, which leaves a gap of 50
    // between them. The second hangs 20 lower, and the float lifts each from its own height.
    form->pipe1 = Picture(scene, pipes, "pipe1", "Common", "tube", {0.5f, 0.5f}, {-90, 0}, {130, 420}, {0.55f, 0.85f, 1, 1});
    form->pipe2 = Picture(scene, pipes, "pipe2", "Common", "tube", {0.5f, 0.5f}, {90, -20}, {130, 420}, {1, 0.75f, 0.85f, 1});
    eng::SceneObject* coins = Box(scene, safe, "coinCg", {0.5f, 0.5f}, {0, 120}, {900, 700});
    form->coinCg = Group(coins);
    // The order counts: the form pairs each coin by index with its delay, start time and final
    // scale. The first, upper left, becomes the largest at 1.4, and the fourth, on the right, the
    // smallest at 0.4. A change in number needs the form's arrays and bounds changed too.
    const eng::Vector2 at[] = {{-260, 170}, {250, 230}, {-330, -120}, {300, -60}, {-160, -260}, {210, -250}};
    for (int i = 0; i < 6; ++i)
        form->coins.emplace_back(Picture(scene, coins, "coin" + std::to_string(i + 1), "Common", "coin", {0.5f, 0.5f}, at[i], {110, 110}));

    // Its top edge lies at -380 + 100 = -280, ten below the glow's lower edge at 120 - 390 = -270;
    // move or resize one and the other has to follow.
    LocalizedText* description = Localized(scene, safe, "description", "bonus_desc", {0.5f, 0.5f}, {0, -380}, {860, 200}, 48);
    form->description = description->GetSceneObject()->GetComponent<eng::Text>();
    eng::Image* go = Picture(scene, safe, "continueButton", "", "button_green", {0.5f, 0.5f}, {0, -620}, {480, 160});
    Localized(scene, go->GetSceneObject(), "Text", "continue", {0.5f, 0.5f}, {0, 6}, {400, 110}, 58);
    form->continueButton = MakeButton(go->GetSceneObject());
    eng::SceneObject* skip = Box(scene, safe, "skipButton", {0.5f, 0.5f}, {0, -790}, {320, 100});
    // A fully transparent image gives this text-only button a surface of 320 by 100 to be tapped.
    skip->AddComponent<eng::Image>()->SetColor({1, 1, 1, 0});
    LocalizedText* skipText = Localized(scene, skip, "skipButtonText", "skip", {0.5f, 0.5f}, {0, 0}, {300, 90}, 44);
    // The form needs the text apart from its button: the entry fades the text alone, while the
    // exit scales the whole button.
    form->skipButtonText = skipText->GetSceneObject()->GetComponent<eng::Text>();
    form->skipButton = MakeButton(skip);
    return root;
}

// Builds one card with two halves laid over each other, the offer and the total. The ribbon
// belongs to the card itself, so it shows with either half and travels with them.
eng::SceneObject* BuildEnd(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "BonusLevelEndUIForm");
    auto* form = root->AddComponent<BonusLevelEndUIForm>();
    // The root's rect gives the form the screen height from which it works out how far the card
    // must travel.
    form->rectTransform = RectOf(root);
    Dimmer(scene, root, 0.75f);
    // The centre is the card's resting place, and the form's entry moves it back to exactly this
    // zero point. Its height of 1000 goes into the hidden position too, read at run time, so
    // resizing the card needs no change there.
    eng::Image* card = Picture(scene, root, "panel", "", "card_large", {0.5f, 0.5f}, {0, 0}, {900, 1000});
    form->panel = RectOf(card->GetSceneObject());
    eng::SceneObject* c = card->GetSceneObject();
    eng::Image* ribbon = Picture(scene, c, "Ribbon", "", "ribbon", {0.5f, 1}, {0, 40}, {820, 190});
    Localized(scene, ribbon->GetSceneObject(), "Title", "bonus_title", {0.5f, 0.5f}, {0, 14}, {640, 110}, 62);

    eng::SceneObject* offer = Fill(scene, c, "case1Cg");
    form->case1Cg = Group(offer);
    Picture(scene, offer, "Clock", "", "alarm_clock", {0.5f, 0.5f}, {0, 170}, {240, 240});
    Localized(scene, offer, "Text", "bonus_more_time", {0.5f, 0.5f}, {0, -40}, {760, 150}, 50, Ink);
    eng::Image* go = Picture(scene, offer, "continueButton", "", "button_green", {0.5f, 0}, {0, 190}, {520, 160});
    Picture(scene, go->GetSceneObject(), "Video", "", "icon_video", {0.5f, 0.5f}, {-170, 0}, {90, 90});
    LocalizedText* more = Localized(scene, go->GetSceneObject(), "Time", "bonus_more_seconds", {0.5f, 0.5f}, {40, 6},
                                    {300, 110}, 60);
    // The label takes its number from the constant that Continue also passes to the game, so the
    // 20 seconds promised and the 20 granted cannot drift apart.
    more->args = {std::to_string(BonusLevelEndUIForm::ContinueSeconds)};
    OneLine(more);
    form->continueButton = MakeButton(go->GetSceneObject());
    // Must sit on the button's own object, since the form looks for it there when it stops the
    // pop.
    go->GetSceneObject()->AddComponent<ButtonPopAnim>();
    eng::SceneObject* decline = Box(scene, offer, "quitButton1", {0.5f, 0}, {0, 70}, {320, 90});
    decline->AddComponent<eng::Image>()->SetColor({1, 1, 1, 0});
    Localized(scene, decline, "Text", "skip", {0.5f, 0.5f}, {0, 0}, {300, 80}, 42, Ink);
    form->quitButton1 = MakeButton(decline);

    eng::SceneObject* total = Fill(scene, c, "case2Cg");
    // The form settles which half is visible each time it enters, so what is set here holds only
    // until then.
    form->case2Cg = Group(total, 0);
    Localized(scene, total, "Label", "bonus_total", {0.5f, 0.5f}, {0, 230}, {760, 100}, 50, Ink);
    Picture(scene, total, "Coin", "Common", "coin", {0.5f, 0.5f}, {-190, 50}, {170, 170});
    // The "0" is a placeholder; the form writes the run's total before this half is shown.
    form->coinTotalNum = Label(scene, total, "coinTotalNum", "0", {0.5f, 0.5f}, {70, 50}, {420, 170}, 110, Ink);
    eng::Image* close = Picture(scene, total, "quitButton2", "", "button_green", {0.5f, 0}, {0, 150}, {460, 160});
    Localized(scene, close->GetSceneObject(), "Text", "continue", {0.5f, 0.5f}, {0, 6}, {400, 110}, 58);
    form->quitButton2 = MakeButton(close->GetSceneObject());
    return root;
}

} // namespace

// The check makes repeated calls harmless: the builder registered first stays.
void BonusLevelHintUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/BonusLevelHintUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/BonusLevelHintUIForm", BuildHint);
}

void BonusLevelEndUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/BonusLevelEndUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/BonusLevelEndUIForm", BuildEnd);
}
