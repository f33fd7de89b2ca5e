// The stored template "UI/DogLevelEndUIForm": a dark cover, the coin counter at the top right,
// the day's bar above three pages that share the middle of the screen: the first page (the
// happy pet thinking of its bones, its bowl, the won coins, Next and the hint), the thanks page
// (the pet with its bone before a turning halo, its thanks in a bubble, Continue) and the gift
// page (the glowing gift box, its bottom and lid, the paid coins, Collect, Next and the double).
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/DogLevelEndUIForm.h"
#include "game/UI/UIForms/DogScreensKit.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;
using namespace DogScreensKit;

namespace {

constexpr eng::Vector2 Mid{0.5f, 0.5f};
constexpr eng::Color Glow{1, 0.93f, 0.6f, 0.8f};

eng::SceneObject* Page(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
    eng::SceneObject* page = Box(scene, parent, name, Mid, at, {1000, 1500});
    Group(page);
    return page;
}

// A pill with a coin and the amount won.
eng::Transform* RewardPill(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                           eng::Text** amount) {
    eng::SceneObject* area = Box(scene, parent, name, Mid, at, {400, 140});
    Picture(scene, area, "Pill", "", "pill_dark", Mid, {0, 0}, {400, 130});
    Picture(scene, area, "Coin", "Common", "coin", Mid, {-100, 0}, {104, 104});
    *amount = Label(scene, area, "Amount", "+20", Mid, {50, 0}, {220, 110}, 66, Gold);
    return area->GetTransform();
}

eng::Button* WideButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const char* face,
                        const char* key, eng::Vector2 at, float width = 480) {
    eng::Image* image = Picture(scene, parent, name, "", face, {0.5f, 0.5f}, at, {width, 150});
    OneLine(Localized(scene, image->GetSceneObject(), "Text", key, Mid, {0, 6}, {width - 100, 110}, 56));
    return MakeButton(image->GetSceneObject());
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "DogLevelEndUIForm");
    auto* form = root->AddComponent<DogLevelEndUIForm>();
    Dimmer(scene, root, 0.8f);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();
    eng::SceneObject* middle = Box(scene, safe, "Middle", Mid, {0, -40}, {1000, 1500});
    middle->AddComponent<FitInside>()->Design = {1000, 1640};

    // ---- The first page ----
    eng::SceneObject* page1 = Page(scene, middle, "case1Cg", {0, 0});
    form->case1Cg = page1->GetComponent<eng::CanvasGroup>();
    Picture(scene, page1, "Glow", Sheet, "glow", Mid, {-60, 140}, {620, 620}, Glow);
    Pet(scene, page1, "Pet", "dog_happy", {-60, 130}, 460);
    {
        // The pet thinks of the day's bones: a small puff, then the cloud that holds them.
        form->case1_bubble1 = Picture(scene, page1, "case1_bubble1", Sheet, "thought_small", Mid, {190, 330}, {64, 64})->GetTransform();
        eng::Image* cloud = Picture(scene, page1, "case1_bubble2", Sheet, "thought_big", Mid, {270, 470}, {340, 240});
        form->case1_bubble2 = cloud->GetTransform();
        eng::SceneObject* c = cloud->GetSceneObject();
        const eng::Vector2 spots[3] = {{-78, 30}, {22, -22}, {92, 42}};
        const float rest[3] = {0.6f, 0.7f, 0.8f};
        for (int i = 0; i < 3; ++i)
            Picture(scene, c, "slot" + std::to_string(i + 1), Sheet, "bone_slot", Mid, spots[i],
                    {160 * rest[i], 80 * rest[i]});
        form->bone1 = Picture(scene, c, "bone1", Sheet, "bone", Mid, spots[0], {160, 80})->GetTransform();
        form->bone2 = Picture(scene, c, "bone2", Sheet, "bone", Mid, spots[1], {160, 80})->GetTransform();
        form->bone3 = Picture(scene, c, "bone3", Sheet, "bone", Mid, spots[2], {160, 80})->GetTransform();
    }
    {
        // The bowl in front of the pet, with the three places its bones land on.
        eng::SceneObject* bowl = Box(scene, page1, "boneParent", Mid, {-60, -120}, {320, 150});
        form->boneParent = bowl->GetTransform();
        form->bone1Target = Box(scene, bowl, "bone1Target", Mid, {-62, 52}, {10, 10})->GetTransform();
        form->bone2Target = Box(scene, bowl, "bone2Target", Mid, {0, 66}, {10, 10})->GetTransform();
        form->bone3Target = Box(scene, bowl, "bone3Target", Mid, {62, 52}, {10, 10})->GetTransform();
        Picture(scene, bowl, "Bowl", Sheet, "bowl", Mid, {0, 0}, {320, 150});
    }
    {
        eng::Text* amount = nullptr;
        form->case1_rewardArea = RewardPill(scene, page1, "case1_rewardArea", {0, -300}, &amount);
        form->case1_rewardCoinNum = amount;
    }
    form->case1_nextBtn = WideButton(scene, page1, "case1_nextBtn", "button_green", "next", {0, -480});
    {
        eng::SceneObject* hint = Box(scene, page1, "case1_hint", Mid, {0, -640}, {900, 130});
        form->case1_hint = Group(hint, 0);
        form->case1_hintText = Label(scene, hint, "case1_hintText", "", Mid, {0, 0}, {900, 130}, 46);
    }

    // ---- The thanks page ----
    // Laid out in the middle like the others; every opening sends it off to the right first.
    eng::SceneObject* page2 = Page(scene, middle, "case2Cg", {0, 0});
    form->case2Cg = page2->GetComponent<eng::CanvasGroup>();
    form->case2_halo = Picture(scene, page2, "case2_halo", Sheet, "rays", Mid, {0, 200}, {620, 620})->GetTransform();
    Picture(scene, page2, "Glow", Sheet, "glow", Mid, {0, 200}, {560, 560}, Glow);
    {
        eng::Image* pet = Pet(scene, page2, "case2_dog", "dog_thanks", {0, 190}, 520);
        form->case2_dogAnimator = PetAnimator(pet->GetSceneObject());
    }
    {
        eng::Text* amount = nullptr;
        form->case2_rewardArea = RewardPill(scene, page2, "case2_rewardArea", {0, -470}, &amount);
        form->case2_rewardCoinNum = amount;
    }
    {
        eng::CanvasGroup* area = nullptr;
        form->case2_dogText = WordBubble(scene, page2, "case2_textAreaCg", "case2_dogText", {0, -230}, {880, 260}, &area);
        form->case2_textAreaCg = area;
    }
    form->case2_continueBtn = WideButton(scene, page2, "case2_continueBtn", "button_green", "continue", {0, -480});

    // ---- The gift page ----
    eng::SceneObject* page3 = Page(scene, middle, "giftPageCg", {0, 0});
    form->giftPageCg = page3->GetComponent<eng::CanvasGroup>();
    form->giftPageCg->Alpha = 0;
    // The gift page covers the thanks page behind it as it fades in.
    Picture(scene, page3, "Cover", "", "", Mid, {0, 0}, {4000, 5000}, {0.02f, 0.03f, 0.1f, 0.82f});
    {
        eng::SceneObject* area = Box(scene, page3, "GiftArea", Mid, {0, 60}, {600, 600});
        form->giftHalo1 = Picture(scene, area, "giftHalo1", Sheet, "glow", Mid, {0, 0}, {760, 760}, Glow)->GetTransform();
        form->giftHalo2 = Picture(scene, area, "giftHalo2", Sheet, "rays", Mid, {0, 0}, {900, 900})->GetTransform();
        form->streamers = Sparkles(scene, area, "PipeCompleteStreamersWithTrail", "fx_heart", {0, 40});
        form->giftBox = Picture(scene, area, "giftBox", Sheet, "gift_box", Mid, {0, 0}, {340, 340})->GetTransform();
        form->giftBottom = Picture(scene, area, "giftBottom", Sheet, "gift_bottom", Mid, {0, -64}, {340, 215})->GetTransform();
        form->giftTop = Picture(scene, area, "giftTop", Sheet, "gift_lid", Mid, {0, 10}, {340, 140})->GetTransform();
        {
            eng::SceneObject* coins = Box(scene, area, "rewardCoins", Mid, {0, 10}, {360, 300});
            form->rewardCoins = coins->GetTransform();
            Picture(scene, coins, "Coin", "Common", "coin", Mid, {0, 40}, {200, 200});
            Picture(scene, coins, "Pill", "", "pill_dark", Mid, {0, -110}, {300, 100});
            form->rewardCoinNum = Label(scene, coins, "rewardCoinNum", "", Mid, {0, -110}, {280, 96}, 64, Gold);
        }
        form->rewardTap = Picture(scene, area, "rewardTap", "", "icon_tap", Mid, {-200, 10}, {160, 160})->GetTransform();
        form->rewardAddPipe = Picture(scene, area, "rewardAddPipe", "", "icon_addpipe", Mid, {200, 10}, {160, 160})->GetTransform();
        {
            eng::SceneObject* title = Box(scene, area, "giftText", Mid, {0, 0}, {900, 200});
            form->giftText = Group(title, 0);
            Picture(scene, title, "Ribbon", "", "ribbon", Mid, {0, 0}, {900, 200});
            OneLine(Localized(scene, title, "Text", "dog_gift_title", Mid, {0, 14}, {660, 110}, 64));
        }
    }
    form->giftCollectBtn = WideButton(scene, page3, "giftCollectBtn", "button_green", "collect", {0, -440});
    form->giftNextBtn = WideButton(scene, page3, "giftNextBtn", "button_blue", "next", {-225, -540}, 420);
    {
        eng::Image* face = Picture(scene, page3, "giftDoubleRewardBtn", "", "button_green", Mid, {225, -540}, {420, 150});
        Picture(scene, face->GetSceneObject(), "Video", "", "icon_video", {0, 0.5f}, {78, 6}, {90, 90});
        OneLine(Localized(scene, face->GetSceneObject(), "Text", "dog_double_reward", Mid, {55, 6}, {250, 110}, 52));
        form->giftDoubleRewardBtn = MakeButton(face->GetSceneObject());
    }

    // The bar last, so it is drawn over the pages it rises above.
    {
        eng::Image* dotted1 = nullptr;
        eng::Image* dotted2 = nullptr;
        const eng::Vector2 rest{0, 640};
        const Bar bar = DayBar(scene, middle, rest, false, &dotted1, &dotted2);
        form->slider = bar.Root->GetTransform();
        form->sliderFill1 = bar.Fill1;
        form->sliderFill2 = bar.Fill2;
        form->dottedLine1 = Group(dotted1->GetSceneObject(), 0);
        form->dottedLine2 = Group(dotted2->GetSceneObject(), 0);
        form->sliderOriginPos = {rest.x, rest.y, 0};
        form->uiParticle = Sparkles(scene, bar.Root, "PipeComplete1_6", "fx_paw", {BarLength / 2, 0});
    }
    // The counter over everything: the gift page's cover must not hide where the coins land.
    {
        const CoinCounter counter = WinCoinCounter(scene, safe);
        form->coinBarPos = counter.Coin;
        form->coinBarNum = counter.Text;
        form->coinFrameImage = counter.Frame;
    }
    return root;
}

} // namespace

void DogLevelEndUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/DogLevelEndUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/DogLevelEndUIForm", Build);
}
