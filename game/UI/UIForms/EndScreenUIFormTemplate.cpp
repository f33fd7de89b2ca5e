// The stored template "UI/EndScreenUIForm": a dark cover, the coin counter at the top right,
// the title ribbon, the won-coins panel, the gift with its halos and bar, the gift's contents,
// and the four button groups at the bottom.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/EndScreen/GiftCtrl.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

// A wide pill button with a localised word, and an optional icon before it.
eng::Button* WideButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& sprite,
                        const std::string& key, const std::string& icon, eng::Vector2 position, LocalizedText** text = nullptr) {
    eng::Image* face = Picture(scene, parent, name, "", sprite, {0.5f, 0.5f}, position, {440, 150});
    // With an icon the word takes the room right of it (the icon ends 154 from the left edge),
    // short of the button's rounded end.
    const eng::Vector2 at = icon.empty() ? eng::Vector2{0, 6} : eng::Vector2{62, 6};
    const eng::Vector2 room = icon.empty() ? eng::Vector2{380, 110} : eng::Vector2{236, 110};
    if (!icon.empty())
        Picture(scene, face->GetSceneObject(), "Icon", "", icon, {0, 0.5f}, {70, 6}, {84, 84});
    LocalizedText* word = Localized(scene, face->GetSceneObject(), "Text", key, {0.5f, 0.5f}, at, room, 54);
    OneLine(word);
    if (text)
        *text = word;
    return MakeButton(face->GetSceneObject());
}

// A button group, above the game screen's prop row so its buttons never sit on the props.
eng::CanvasGroup* ButtonCase(eng::Scene& scene, eng::SceneObject* parent, const char* name) {
    eng::SceneObject* group = Box(scene, parent, name, {0.5f, 0}, {0, 430}, {1000, 200});
    return Group(group, 0);
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "EndScreenUIForm");
    auto* form = root->AddComponent<EndScreenUIForm>();

    // The cover behind everything, on a canvas of its own under the fireworks.
    form->darkCanvas = SortedDimmer(scene, root, 0.78f);

    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();

    // The coin counter, where the coins land.
    {
        const CoinCounter counter = WinCoinCounter(scene, safe);
        form->CoinBar = counter.Bar;
        form->coinFrameImage = counter.Frame;
        form->CoinBar_Coin = counter.Coin;
        form->CoinBar_Text = counter.Text;
    }

    // The title on its ribbon, with streamers behind.
    eng::Image* streamers = Picture(scene, safe, "streamers", "", "streamers", {0.5f, 1}, {0, -330}, {1000, 300});
    form->streamers = RectOf(streamers->GetSceneObject());
    eng::Image* ribbon = Picture(scene, safe, "Ribbon", "", "ribbon", {0.5f, 1}, {0, -360}, {900, 200});
    form->victoryText = Localized(scene, ribbon->GetSceneObject(), "victoryText", "victory_0", {0.5f, 0.5f}, {0, 14}, {700, 120}, 74);

    // The middle: halos, the gift with its bar, the won coins and the gift's contents.
    eng::SceneObject* middle = Box(scene, safe, "Middle", {0.5f, 0.5f}, {0, 60}, {1000, 900});
    form->Halo1 = Picture(scene, middle, "Halo1", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 40}, {820, 820}, {1, 0.93f, 0.6f, 0.55f})->GetTransform();
    form->Halo2 = Picture(scene, middle, "Halo2", "GameUIFx_SA", "halo", {0.5f, 0.5f}, {0, 40}, {620, 620}, {1, 1, 1, 0.35f})->GetTransform();
    {
        eng::SceneObject* gift = Box(scene, middle, "GiftCtrl", {0.5f, 0.5f}, {0, 60}, {380, 380});
        auto* ctrl = gift->AddComponent<GiftCtrl>();
        eng::SceneObject* closed = Box(scene, gift, "GiftClose", {0.5f, 0.5f}, {0, 0}, {380, 380});
        form->GiftCloseCG = Group(closed);
        // The closed gift's pictures hold the gift alone (bow to shadow), where the open one
        // draws it in its 380 box: the fill from the bottom is then the bar's share of the gift.
        const eng::Vector2 giftAt{0, -31}, giftSize{303, 264};
        eng::Image* grey = Picture(scene, closed, "BlackGift", "", "gift_grey", {0.5f, 0.5f}, giftAt, giftSize);
        eng::Image* colour = Picture(scene, closed, "ColoredGift", "", "gift_color", {0.5f, 0.5f}, giftAt, giftSize);
        colour->Type = eng::ImageType::Filled;
        colour->Method = eng::FillMethod::Vertical;
        colour->FillOrigin = 0;
        colour->SetFillAmount(0);
        ctrl->BlackGift = RectOf(grey->GetSceneObject());
        ctrl->ColoredGift = RectOf(colour->GetSceneObject());
        ctrl->ColoredGiftImage = colour;
        eng::Image* open = Picture(scene, gift, "GiftOpen", "", "gift_open", {0.5f, 0.5f}, {0, 0}, {380, 380});
        form->GiftOpen = open->GetSceneObject();
        open->GetSceneObject()->SetActive(false);
        form->giftCtrl = ctrl;
        form->Percentage = Label(scene, gift, "Percentage", "0%", {0.5f, 0}, {0, -36}, {260, 90}, 56, Gold);
    }
    {
        // The won coins: a coin and the count, popping over the gift.
        eng::SceneObject* coins = Box(scene, middle, "Coins", {0.5f, 0.5f}, {0, -300}, {420, 150});
        Picture(scene, coins, "Pill", "", "pill_dark", {0.5f, 0.5f}, {0, 0}, {420, 140});
        Picture(scene, coins, "Coin", "Common", "coin", {0.5f, 0.5f}, {-110, 0}, {110, 110});
        Label(scene, coins, "Plus", "+", {0.5f, 0.5f}, {-30, 0}, {60, 100}, 64, Gold);
        form->CoinsText = Label(scene, coins, "CoinsText", "0", {0.5f, 0.5f}, {70, 0}, {180, 110}, 68, Gold);
        form->Coins = coins->GetTransform();
    }
    {
        // The gift's contents, shown one at a time, rising out of the open gift on a plate of
        // their own (the prop buttons' plate), the count white on a dark pill below: never a
        // yellow count on the gift's yellow ribbon.
        eng::SceneObject* rewards = Box(scene, middle, "Rewards", {0.5f, 0.5f}, {0, 150}, {420, 360});
        form->RewardsCG = Group(rewards);
        auto content = [&](const char* name, const std::string& atlas, const char* sprite, const char* count) {
            eng::SceneObject* o = Box(scene, rewards, name, {0.5f, 0.5f}, {0, 0}, {420, 360});
            Picture(scene, o, "Plate", "Bg_UISkins_SA", "img_toolBtn_0", {0.5f, 0.5f}, {0, 50}, {250, 250});
            Picture(scene, o, "Picture", atlas, sprite, {0.5f, 0.5f}, {0, 60}, {180, 180});
            eng::Image* pill = Picture(scene, o, "CountBack", "", "pill_dark", {0.5f, 0}, {0, 0}, {220, 96});
            eng::Text* label = Label(scene, pill->GetSceneObject(), "Count", count, {0.5f, 0.5f}, {0, 2}, {200, 84}, 60, White);
            eng::CanvasGroup* group = Group(o, 0);
            return std::make_pair(group, label);
        };
        form->Reward_NewPipeSkin = content("Reward_NewPipeSkin", "Common", "tube", "").first;
        auto coins = content("Reward_Coins", "Common", "coin", "x250");
        form->Reward_Coins = coins.first;
        form->Reward_CoinsText = coins.second;
        form->Reward_AddPipeX2 = content("Reward_AddPipeX2", "", "icon_addpipe", "x2").first;
        form->Reward_TapX2 = content("Reward_TapX2", "", "icon_tap", "x2").first;
    }

    // The button groups at the bottom.
    eng::SceneObject* bottom = Box(scene, safe, "Buttons", {0.5f, 0}, {0, 0}, {1080, 10});
    RectOf(bottom)->SetPivot({0.5f, 0});
    {
        eng::CanvasGroup* c1 = ButtonCase(scene, bottom, "Case_1");
        form->Case_1 = c1;
        LocalizedText* nextText = nullptr;
        form->Case_1_Next = WideButton(scene, c1->GetSceneObject(), "Case_1_Next", "button_blue", "next", "", {-235, 0}, &nextText);
        form->Case_1_NextText = nextText;
        form->Case_1_Collect = WideButton(scene, c1->GetSceneObject(), "Case_1_Collect", "button_green", "more_coins", "icon_video", {235, 0});
        form->case1HardHint = RectOf(Box(scene, c1->GetSceneObject(), "case1HardHint", {0.5f, 1}, {0, 40}, {10, 10}));
    }
    {
        eng::CanvasGroup* c2 = ButtonCase(scene, bottom, "Case_2");
        form->Case_2 = c2;
        form->Case_2_Next = WideButton(scene, c2->GetSceneObject(), "Case_2_Next", "button_blue", "next", "", {-235, 0});
        form->Case_2_Collect = WideButton(scene, c2->GetSceneObject(), "Case_2_Collect", "button_green", "open_gift", "icon_video", {235, 0});
        form->case2HardHint = RectOf(Box(scene, c2->GetSceneObject(), "case2HardHint", {0.5f, 1}, {0, 40}, {10, 10}));
    }
    {
        eng::CanvasGroup* c3 = ButtonCase(scene, bottom, "Case_3");
        form->Case_3 = c3;
        LocalizedText* text = nullptr;
        form->Case_3_Claim = WideButton(scene, c3->GetSceneObject(), "Case_3_Claim", "button_green", "next", "", {0, 0}, &text);
        form->Case_3_text = text;
        form->case3HardHint = RectOf(Box(scene, c3->GetSceneObject(), "case3HardHint", {0.5f, 1}, {0, 40}, {10, 10}));
    }
    {
        eng::CanvasGroup* c4 = ButtonCase(scene, bottom, "Case_4");
        form->Case_4 = c4;
        form->Case_4_Collect = WideButton(scene, c4->GetSceneObject(), "Case_4_Collect", "button_orange", "free_gift", "", {0, 0});
    }
    return root;
}

} // namespace

void EndScreenUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/EndScreenUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/EndScreenUIForm", Build);
}
