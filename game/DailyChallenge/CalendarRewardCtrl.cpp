/*
 * Runs the daily-challenge reward page: it picks and grants the reward, and builds the crown and
 * gift animations. InitRewardPage resets the page and opens it with its input locked, so it
 * belongs before either animation. PlayGiftCollectAnim grants the reward at once, then returns a
 * sequence whose last step unlocks the page. From then on the close button works:
 * RewardPageFadeOut locks the page again, fades it and ends in CloseRewardPage. The page's canvas
 * group carries this state throughout.
 */
#include "game/DailyChallenge/CalendarRewardCtrl.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/UI/ScreenSteps.h"
#include "game/Utility/PublicPara.h"

// Gives the name used in the log; a value outside the enum also comes back as "NoRewards".
const char* RewardName(DCEndScreenRewardEnum reward) {
    switch (reward) {
    case DCEndScreenRewardEnum::NewSkin: return "NewSkin";
    case DCEndScreenRewardEnum::NewBackground: return "NewBackground";
    case DCEndScreenRewardEnum::AddPipesX2: return "AddPipesX2";
    case DCEndScreenRewardEnum::CoinsX500: return "CoinsX500";
    case DCEndScreenRewardEnum::CoinsX1000: return "CoinsX1000";
    case DCEndScreenRewardEnum::TapX5: return "TapX5";
    case DCEndScreenRewardEnum::AddPipeX8: return "AddPipeX8";
    case DCEndScreenRewardEnum::NoRewards: break;
    }
    return "NoRewards";
}

using ScreenSteps::ScaleOf;

namespace {

// Sets the three canvas-group values together so that opening and closing cannot leave one of them
// behind.
void Page(eng::CanvasGroup* g, float alpha, bool interactable, bool blocks) {
    if (!g)
        return;
    g->Alpha = alpha;
    g->Interactable = interactable;
    g->BlocksRaycasts = blocks;
}

void Active(const eng::Handle<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* object = o.Get())
        object->SetActive(on);
}

} // namespace

// Silver and gold unlock something from the shop while any is left and otherwise give boosters:
// gold gives NewBackground, or AddPipeX8 once no background is locked. The caller supplies both
// flags, so the choice itself reads no saved data.
DCEndScreenRewardEnum CalendarRewardCtrl::RewardFor(DailyChallengeGiftType gift, bool lockedSkinLeft,
                                                    bool lockedBackgroundLeft) {
    switch (gift) {
    case DailyChallengeGiftType::Bronze: return DCEndScreenRewardEnum::AddPipesX2;
    case DailyChallengeGiftType::Silver:
        return lockedSkinLeft ? DCEndScreenRewardEnum::NewSkin : DCEndScreenRewardEnum::TapX5;
    case DailyChallengeGiftType::Gold:
        return lockedBackgroundLeft ? DCEndScreenRewardEnum::NewBackground : DCEndScreenRewardEnum::AddPipeX8;
    }
    return DCEndScreenRewardEnum::NoRewards;
}

void CalendarRewardCtrl::Awake() {
    if (eng::Button* b = closeButton.Get())
        b->onClick.AddListener([this] { RewardPageFadeOut(); });
}

bool CalendarRewardCtrl::IsOpen() const {
    const eng::CanvasGroup* g = rewardPageCg.Get();
    // Blocking raycasts marks the page as open, not Interactable, which is off during the
    // animations. The page therefore still counts as open while it fades out.
    return g && g->BlocksRaycasts;
}

void CalendarRewardCtrl::CloseRewardPage() {
    Page(rewardPageCg.Get(), 0, false, false);
    // The halo tweens loop without end, so they would go on turning behind the closed page if they
    // were not killed by their id.
    eng::Tweens::Kill(HaloAnim);
}

// Brings back the starting state after an earlier run: crown, gift and reward at scale 0, the halo
// transparent and all reward items off. The animations grow or fade these in, so a leftover scale
// or alpha would show too early.
void CalendarRewardCtrl::InitRewardPage() {
    if (eng::Image* c = crown.Get()) {
        ScaleOf(c->GetTransform(), 0);
        c->GetSceneObject()->SetActive(true);
    }
    if (eng::CanvasGroup* h = halo.Get()) {
        ScaleOf(h->GetTransform(), 1);
        h->Alpha = 0;
        h->GetSceneObject()->SetActive(true);
    }
    if (eng::CanvasGroup* r = reward.Get())
        ScaleOf(r->GetTransform(), 0);
    for (const auto& item : {rewardPipeSkin, rewardBackground, rewardCoin, rewardAddPipeX2, rewardAddPipeX8, rewardTapX5})
        Active(item, false);
    if (eng::RectTransform* g = gift.Get()) {
        ScaleOf(g, 0);
        g->GetSceneObject()->SetActive(true);
    }
    // The page is visible and stops touches from reaching what lies behind it, but is not
    // interactable yet, so the close button cannot cut the reward animation short.
    Page(rewardPageCg.Get(), 1, false, true);
    if (eng::Image* b = blocker.Get())
        b->SetColor({0, 0, 0, 0});
}

void CalendarRewardCtrl::RewardPageFadeOut() {
    eng::CanvasGroup* g = rewardPageCg.Get();
    if (!g || !g->Interactable)
        return;
    // Locking the page first makes a second click during the half-second fade return at the check
    // above instead of starting another fade.
    g->Interactable = false;
    eng::Handle<CalendarRewardCtrl> self = this;
    eng::UITweens::Fade(g, 0.0f, 0.5f).OnComplete([self] {
        if (CalendarRewardCtrl* me = self.Get())
            me->CloseRewardPage();
    });
}

eng::Sequence CalendarRewardCtrl::PlayCrownAnim(eng::Vector3 fromPos, eng::Vector3 toPos) {
    eng::Sequence s = eng::Sequence::Create();
    eng::Image* c = crown.Get();
    if (!c) {
        // Without a crown the sequence still lasts the 0.8 seconds of the flight, so steps chained
        // after it keep their timing.
        s.AppendInterval(0.8f);
        return s;
    }
    eng::Transform* t = c->GetTransform();
    // The starting pose is set when the sequence gets here, not when it is built, so the crown
    // stays at scale 0 while earlier steps play. It then shrinks from 2.9 to 1 and straightens
    // from 3.7 degrees as it flies.
    s.AppendCallback([t, fromPos] {
        t->SetLocalScale({2.9f, 2.9f, 2.9f});
        t->SetLocalEulerAngles({0, 0, 3.7f});
        t->SetPosition(fromPos);
    });
    s.Append(eng::TransformTweens::Move(t, toPos, 0.8f));
    s.Join(eng::TransformTweens::Scale(t, 1.0f, 0.8f));
    s.Join(eng::TransformTweens::LocalRotateZ(t, 0.0f, 0.8f));
    // Scale 0 hides the crown on arrival while its object stays active.
    s.AppendCallback([t] { t->SetLocalScale({0, 0, 0}); });
    return s;
}

// Changes the player's data and prepares the picture or text that shows the reward. Each call
// grants again, so it must run once per reward.
void CalendarRewardCtrl::CollectReward(DCEndScreenRewardEnum rewardEnum) {
    eng::Log::Info(std::string("Collect Reward: ") + RewardName(rewardEnum));
    auto* data = FindMainService<IDataService>();
    if (!data)
        return;
    UserData& user = data->UserData();
    ShopData& shop = data->ShopData();
    switch (rewardEnum) {
    case DCEndScreenRewardEnum::NewSkin:
        // The skin is drawn at random here, so its sprite can only be set now. If none is locked,
        // nothing is unlocked and the image stays as it was.
        if (PipeSkinData* skin = shop.GetRandomLockedPipeSkin()) {
            skin->unlocked = true;
            if (eng::Image* image = rewardPipeSkinImage.Get()) {
                image->SetSprite(PipeManager::ResolveSprite(
                    {"Pipe_x3_SA", std::string(PublicPara::NormalShopCorkPipePrefix) + std::to_string(skin->id)}));
                image->SetNativeSize();
            }
        }
        break;
    case DCEndScreenRewardEnum::NewBackground:
        if (BackgroundData* bg = shop.GetRandomLockedBackground()) {
            bg->unlocked = true;
            if (eng::Image* image = rewardBackgroundImage.Get()) {
                image->SetSprite(PipeManager::ResolveSprite(
                    {"Bg_Cover_SA", std::string(PublicPara::BgCoverPrefix) + std::to_string(bg->id)}));
                image->SetNativeSize();
            }
        }
        break;
    case DCEndScreenRewardEnum::AddPipesX2: user.AddPipe += 2; break;
    case DCEndScreenRewardEnum::TapX5: user.Tap += 5; break;
    case DCEndScreenRewardEnum::AddPipeX8: user.AddPipe += 8; break;
    case DCEndScreenRewardEnum::CoinsX500: user.Coins += 500; break;
    case DCEndScreenRewardEnum::CoinsX1000: user.Coins += 1000; break;
    case DCEndScreenRewardEnum::NoRewards: break;
    }
    // The label is set for every reward, but its object is switched on only for the two coin
    // rewards, so "x500" does no harm for the others.
    if (eng::Text* t = rewardCoinText.Get())
        t->SetText(rewardEnum == DCEndScreenRewardEnum::CoinsX1000 ? "x1000" : "x500");
}

eng::Sequence CalendarRewardCtrl::PlayGiftCollectAnim(eng::Vector3 fromPos, DailyChallengeGiftType giftType,
                                                      DCEndScreenRewardEnum rewardEnum) {
    static const char* const Metals[] = {"bronze", "silver", "gold"};
    // The cast relies on the gift type's values being 0 for bronze, 1 for silver and 2 for gold;
    // another order would pick the wrong sprites.
    const std::string metal = Metals[static_cast<int>(giftType)];
    eng::Image* bottom = giftBottom.Get();
    eng::Image* top = giftTop.Get();
    if (bottom) {
        bottom->SetSprite(PipeManager::ResolveSprite({"DailyChallenge_SA", "gift_bottom_" + metal}));
        bottom->SetNativeSize();
        auto* r = static_cast<eng::RectTransform*>(bottom->GetTransform());
        // The opening animation moves and tilts the lid, so the box parts are put back in their
        // closed position before each run.
        r->SetAnchoredPosition({0, -80});
        r->SetLocalEulerAngles({0, 0, 0});
    }
    if (top) {
        top->SetSprite(PipeManager::ResolveSprite({"DailyChallenge_SA", "gift_top_" + metal}));
        top->SetNativeSize();
        auto* r = static_cast<eng::RectTransform*>(top->GetTransform());
        r->SetAnchoredPosition({0, 90});
        r->SetLocalEulerAngles({0, 0, 0});
    }
    eng::RectTransform* g = gift.Get();
    if (g) {
        g->SetPosition(fromPos);
        ScaleOf(g, 0);
    }
    // The halos turn in opposite directions, one full turn in 18 seconds. They start right away,
    // outside the returned sequence, and run until CloseRewardPage kills them by id.
    if (eng::Image* h = halo1.Get())
        eng::TransformTweens::LocalRotateZ(h->GetTransform(), 360.0f, 18.0f, eng::RotateMode::FastBeyond360)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1)
            .SetId(HaloAnim);
    if (eng::Image* h = halo2.Get())
        eng::TransformTweens::LocalRotateZ(h->GetTransform(), -360.0f, 18.0f, eng::RotateMode::FastBeyond360)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1)
            .SetId(HaloAnim);
    if (eng::CanvasGroup* r = reward.Get())
        ScaleOf(r->GetTransform(), 0);

    // The reward is granted when the animation is requested, not when the gift opens, so an
    // interrupted sequence cannot lose it. It also has to come before the gift opens because it
    // sets the sprite and text to be revealed.
    CollectReward(rewardEnum);
    Active(rewardPipeSkin, rewardEnum == DCEndScreenRewardEnum::NewSkin);
    Active(rewardBackground, rewardEnum == DCEndScreenRewardEnum::NewBackground);
    Active(rewardCoin, rewardEnum == DCEndScreenRewardEnum::CoinsX500 || rewardEnum == DCEndScreenRewardEnum::CoinsX1000);
    Active(rewardAddPipeX2, rewardEnum == DCEndScreenRewardEnum::AddPipesX2);
    Active(rewardAddPipeX8, rewardEnum == DCEndScreenRewardEnum::AddPipeX8);
    Active(rewardTapX5, rewardEnum == DCEndScreenRewardEnum::TapX5);

    eng::Sequence s = eng::Sequence::Create();
    if (!g) {
        s.AppendInterval(1.9f);
        return s;
    }
    // The gift flies to the halo's centre; without a halo it grows where it stands, at fromPos.
    const eng::Vector3 centre = halo1 ? halo1->GetTransform()->Position() : g->Position();
    s.Append(eng::TransformTweens::Scale(g, 1.0f, 0.5f));
    s.Join(eng::TransformTweens::Move(g, centre, 0.5f));
    if (eng::CanvasGroup* h = halo.Get())
        s.Append(eng::UITweens::Fade(h, 1.0f, 0.3f));
    else
        s.AppendInterval(0.3f);
    if (eng::Image* b = blocker.Get())
        s.Join(eng::UITweens::Fade(b, 0.8f, 0.3f));
    // The opening: squash, stretch with the lid lifting, the lid tipping off, then settling.
    s.Append(eng::TransformTweens::Scale(g, {1.2f, 0.8f, 1}, 0.2f));
    s.Append(eng::TransformTweens::Scale(g, {0.85f, 1.15f, 1}, 0.2f));
    auto* lid = top ? static_cast<eng::RectTransform*>(top->GetTransform()) : nullptr;
    if (lid)
        s.Join(eng::UITweens::AnchorPos(lid, {0, 190}, 0.2f));
    s.Append(eng::TransformTweens::Scale(g, {1.1f, 0.9f, 1}, 0.2f));
    if (lid) {
        s.Join(eng::UITweens::AnchorPos(lid, {80, 110}, 0.2f));
        s.Join(eng::TransformTweens::LocalRotateZ(lid, -25.0f, 0.2f));
    }
    // After two small swings of 0.1 seconds the gift shrinks to nothing, and only then does the
    // reward grow in.
    s.Append(eng::TransformTweens::Scale(g, {0.95f, 1.05f, 1}, 0.1f));
    s.Append(eng::TransformTweens::Scale(g, 1.0f, 0.1f));
    s.Append(eng::TransformTweens::Scale(g, 0.0f, 0.2f));
    if (eng::CanvasGroup* r = reward.Get())
        s.Append(eng::TransformTweens::Scale(r->GetTransform(), 1.0f, 0.2f).SetEase(eng::Ease::OutBack));
    // The handle guards against the component being gone by the time the sequence ends. Until this
    // last step runs, RewardPageFadeOut ignores the close button.
    eng::Handle<CalendarRewardCtrl> self = this;
    s.AppendCallback([self] {
        if (CalendarRewardCtrl* me = self.Get())
            if (eng::CanvasGroup* page = me->rewardPageCg.Get())
                page->Interactable = true;
    });
    return s;
}
