/*
 * Plays the end of a won level: coins are counted into the balance, the gift bar fills, one of
 * four button groups opens, and Next leads to the following level. OnAnimationIn resets the reused
 * screen, writes coins and bar progress to the user data, then builds one timed sequence that
 * shows them; HandlePercentage has to run before HandleButtonCase, which chooses the group from
 * the new bar value. Offers behind an advertisement go through RewardedAfterDelay, which hands on
 * to GetMoreCoin or OnCollectRwdADEnd. The fields reward and rewardLevel carry the outcome to
 * NextRun, and m_Leaving, set by the first press of Next, turns later presses and late callbacks
 * into no-ops.
 */
#include "game/UI/UIForms/EndScreenUIForm.h"

#include "game/UI/ScreenByName.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/EndScreen/GiftCtrl.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/CoinHandler.h"
#include "game/Handler/FireworkHandler.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/ISpriteAtlasService.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// Scales the group evenly on all three axes; an empty handle is skipped, so a template without
// that group still works.
void ScaleTo(const eng::Handle<eng::CanvasGroup>& g, float scale) {
    if (eng::CanvasGroup* group = g.Get())
        group->GetTransform()->SetLocalScale({scale, scale, scale});
}

// The three settings change together because transparency alone would leave a hidden group
// reacting to touches or catching those meant for the group that is shown.
void SetCase(const eng::Handle<eng::CanvasGroup>& g, bool open) {
    if (eng::CanvasGroup* group = g.Get()) {
        group->Alpha = open ? 1.0f : 0.0f;
        group->Interactable = open;
        group->BlocksRaycasts = open;
    }
}

} // namespace

// ---- Rules -------------------------------------------------------------------------------------

float EndScreenUIForm::NextGiftPercent(float prev, float step) {
    // From 0.85 on the fixed step is large enough to finish the bar: 0.85 + 0.16 gives 1.01, cut
    // to 1. Below that the random step decides: 0.80 with a step of 0.11 gives 0.91, and the next
    // win fills the bar.
    float add = prev >= 0.85f ? 0.16f : step;
    return std::min(prev + add, 1.0f);
}

// A full bar outranks the more-coins offer. Group 4 has only a collect button and serves the very
// first gift, group 2 adds a way past it. With the bar not full, a count of 0 or less gives group
// 1 with the coin offer, and a positive count gives group 3 with the single button onward.
// Example: 0.6, 2 gifts, count 3 gives 3.
int EndScreenUIForm::ChooseButtonCase(float giftPercent, int giftCollectCount, int rewardLevelCount) {
    if (giftPercent >= 1.0f)
        return giftCollectCount == 0 ? 4 : 2;
    return rewardLevelCount <= 0 ? 1 : 3;
}

// The second roll matters only when the first misses, so its chance is 0.7 x 30/70 = 0.3, the same
// as for taps, and 0.4 is left for coins. Rolls of 45 and 29 give tubes, 45 and 30 give coins.
EndScreenRewardEnum EndScreenUIForm::DrawReward(float roll100, float roll70) {
    if (roll100 < 30.0f)
        return EndScreenRewardEnum::TapX2;
    if (roll70 < 30.0f)
        return EndScreenRewardEnum::AddPipesX2;
    return EndScreenRewardEnum::Coins;
}

// ---- Creation ----------------------------------------------------------------------------------

void EndScreenUIForm::Awake() {
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    gameService = FindMainService<IGameService>();
    experimentService = FindMainService<IExperimentService>();
    spriteAtlasService = FindMainService<ISpriteAtlasService>();
    achievementService = FindMainService<IAchievementService>();
    firebaseService = FindMainService<IFirebaseService>();
    FadeUIPanel::Awake();
    // Adds a member function as the button's click listener and passes over a button that is not
    // set. The listener holds a plain this.
    auto bind = [this](const eng::Handle<eng::Button>& button, void (EndScreenUIForm::*handler)()) {
        if (eng::Button* b = button.Get())
            b->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    bind(Case_1_Next, &EndScreenUIForm::OnNextClick);
    bind(Case_2_Next, &EndScreenUIForm::OnNextClick);
    // Claim is the same action as Next: coins and gifts are already in the user data by the time
    // group 3 shows, so there is nothing left to pay.
    bind(Case_3_Claim, &EndScreenUIForm::OnNextClick);
    bind(Case_1_Collect, &EndScreenUIForm::OnMoreCoinClick);
    bind(Case_2_Collect, &EndScreenUIForm::OnCollectClick);
    // The button of group 4 grants directly, without an advertisement, since that group appears
    // only while no gift has been collected.
    bind(Case_4_Collect, &EndScreenUIForm::OnCollectRwdADEnd);
}

// These tweens loop without end, so nothing else would finish them once the screen is hidden.
void EndScreenUIForm::OnDisable() {
    haloTween1.Kill(false);
    haloTween2.Kill(false);
    CollectPopTween.Kill(false);
    FadeUIPanel::OnDisable();
}

void EndScreenUIForm::Achieve(int type, int amount) {
    if (achievementService)
        achievementService->UpdateAchieveProgress(static_cast<AchieveRequestType>(type), amount);
}

// ---- Entry -------------------------------------------------------------------------------------

void EndScreenUIForm::ThemeCoinFrame(IDataService* data, eng::Image* frame) {
    // The frame keeps its present picture when the data, the current background or its sprite is
    // absent.
    if (data && frame)
        if (BackgroundData* bg = data->ShopData().GetCurrentBackgroundData())
            if (eng::Sprite* sprite = PipeManager::ResolveSprite(bg->coinFrame))
                frame->SetSprite(sprite);
}

void EndScreenUIForm::CountText(eng::Sequence& s, float at, const eng::Handle<eng::Text>& text, int from, int to,
                                float duration) {
    if (!text)
        return;
    // The getter and setter run long after this function has returned, so they share the running
    // number on the heap; the label is held by handle because it may be gone before the count
    // ends.
    auto value = std::make_shared<int>(from);
    eng::Handle<eng::Text> t = text;
    s.Insert(at, eng::Tween::To([value] { return *value; },
                                [value, t](int v) {
                                    *value = v;
                                    if (eng::Text* label = t.Get())
                                        label->SetText(std::to_string(v));
                                },
                                to, duration));
}

// The panel pops up, counts and shrinks away again within one second: started at 0.8, it is full
// size with the final amount at 1.3 and gone at 1.8. It must be zeroed here, as the first scale
// tween starts from the current size.
void EndScreenUIForm::PaysCoinsPanel(eng::Sequence& s, float at, int amount) {
    eng::Transform* panel = Coins.Get();
    if (!panel)
        return;
    panel->SetLocalScale({0, 0, 0});
    if (eng::Text* t = CoinsText.Get())
        t->SetText("0");
    s.Insert(at, eng::TransformTweens::Scale(panel, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
    CountText(s, at, CoinsText, 0, amount, 0.5f);
    s.Insert(at + 0.5f, eng::TransformTweens::Scale(panel, 0.0f, 0.5f).SetEase(eng::Ease::InBack));
}

// The start point is fixed when the sequence is built, but the target is looked up only when the
// callback fires.
void EndScreenUIForm::FlyCoins(eng::Vector3 from, float at, eng::Sequence& s) {
    eng::Handle<eng::Transform> target = CoinBar_Coin;
    s.InsertCallback(at, [from, target] {
        if (CoinHandler* coins = CoinHandler::I())
            coins->GenerateCoins(FlyingCoins, from, target.Get(), false);
    });
}

eng::Task<void> EndScreenUIForm::OnAnimationIn(eng::CancellationToken token) {
    // The screen is reused, so the flag left set by the previous Next must be cleared or every
    // button would stay dead.
    m_Leaving = false;
    UserData* user = dataService ? &dataService->UserData() : nullptr;
    ThemeCoinFrame(dataService, coinFrameImage.Get());
    eng::Random& random = eng::Random::Default();
    if (LocalizedText* title = victoryText.Get())
        title->SetKey("victory_" + std::to_string(random.Range(0, 6)));
    if (LocalizedText* next = Case_1_NextText.Get())
        next->SetKey("next");
    // Three layers from back to front: the dark canvas at order - 2, the fireworks at order - 1,
    // then this screen.
    int order = Canvas ? Canvas->SortingOrder : SortOrder;
    FireworkHandler::I().PlayFireWorks(order - 1);
    if (eng::Canvas* dark = darkCanvas.Get()) {
        dark->OverrideSorting = true;
        dark->SortingOrder = order - 2;
    }
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_victory_1, 0, 1);

    // Reset. A normal win paid its coins at its winning pour; the screen shows them. Opened
    // without one, it pays its own.
    const std::optional<int> paid = gameService ? gameService->TakeWinCoins() : std::nullopt;
    // Coins paid at the winning pour are already in the balance, so they are taken off again to
    // give the counter its start: a balance of 120 with 20 paid counts from 100 to 120. Without a
    // payment the balance is still the old one here, and the new coins are added further down.
    int oldCoins = user ? user->Coins - paid.value_or(0) : 0;
    if (eng::Text* t = CoinBar_Text.Get())
        t->SetText(std::to_string(oldCoins));
    if (eng::Text* t = CoinsText.Get())
        t->SetText("0");
    // Read before this win's step is added: a bar that was already full from an earlier win shows
    // no percentage.
    float gift = user ? user->GiftPercent : 0.0f;
    if (eng::Text* p = Percentage.Get())
        p->GetTransform()->SetLocalScale(gift >= 1.0f ? eng::Vector3{0, 0, 0} : eng::Vector3{1, 1, 1});
    if (GiftCtrl* g = giftCtrl.Get())
        g->GetTransform()->SetLocalScale({0, 0, 0});
    if (eng::Transform* c = Coins.Get())
        c->SetLocalScale({0, 0, 0});
    // All four groups start at zero size; the sequence below enlarges just the chosen one.
    for (const auto& g : {Case_1, Case_2, Case_3, Case_4})
        ScaleTo(g, 0);
    // A pulse stopped halfway last time may have left these buttons slightly enlarged.
    for (const auto& b : {Case_1_Collect, Case_2_Collect})
        if (eng::Button* button = b.Get())
            button->GetTransform()->SetLocalScale({1, 1, 1});
    if (eng::CanvasGroup* closed = GiftCloseCG.Get())
        closed->Alpha = 1;
    if (eng::SceneObject* open = GiftOpen.Get())
        open->SetActive(false);
    if (LocalizedText* t = Case_3_text.Get())
        t->SetKey("next");
    // Clearing the reward also reopens OnCollectRwdADEnd, which grants only while no reward is
    // set.
    reward = EndScreenRewardEnum::NoRewards;
    for (const auto& r : {Reward_NewPipeSkin, Reward_Coins, Reward_AddPipeX2, Reward_TapX2})
        if (eng::CanvasGroup* g = r.Get())
            g->Alpha = 0;
    if (eng::CanvasGroup* content = RewardsCG.Get())
        content->GetTransform()->SetLocalScale({0, 0, 0});

    // The upper bound is exclusive, so the screen's own payment is 15 to 25 coins.
    coinsToAdd = paid ? *paid : random.Range(15, 26);
    if (user && !paid)
        user->Coins += coinsToAdd;
    // This order matters: the group is chosen from the bar value that HandlePercentage stores. No
    // animation is asked for, since the sequence brings the group in at its own time.
    HandlePercentage();
    HandleButtonCase(false, 0);

    // The sequence, in seconds from the start of the screen.
    entrySq.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    PaysCoinsPanel(s, 0.8f, coinsToAdd);
    // GetMoreCoin leaves the bar at scale 1.2, so this also brings it back to normal size on the
    // next showing.
    if (eng::Transform* bar = CoinBar.Get())
        s.Insert(0.8f, eng::TransformTweens::Scale(bar, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
    eng::Vector3 from = Reward_Coins ? Reward_Coins->GetTransform()->Position() : eng::Vector3{0, 0, 0};
    FlyCoins(from, 1.0f, s);
    if (GiftCtrl* g = giftCtrl.Get()) {
        // The gift pops up while its bar fills, from 1.6 to 2.6 seconds; the percentage text below
        // runs over the same second.
        s.Insert(1.6f, eng::TransformTweens::Scale(g->GetTransform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
        if (eng::Tween fill = g->ChangePercent(prevPercent, currentPercent, 1.0f))
            s.Insert(1.6f, fill);
    }
    if (eng::Text* p = Percentage.Get()) {
        auto value = std::make_shared<float>(prevPercent);
        eng::Handle<eng::Text> label = p;
        p->SetText(std::to_string(static_cast<int>(prevPercent * 100.0f)) + "%");
        s.Insert(1.6f, eng::Tween::To([value] { return *value; },
                                      [value, label](float v) {
                                          *value = v;
                                          // Conversion to int cuts off the fraction, so the small
                                          // addition keeps a value that rounding left just under a
                                          // whole percent from showing one too low.
                                          if (eng::Text* t = label.Get())
                                              t->SetText(std::to_string(static_cast<int>(v * 100.0f + 1e-4f)) + "%");
                                      },
                                      currentPercent, 1.0f));
    }
    if (currentPercent >= 1.0f) {
        eng::Handle<EndScreenUIForm> self = this;
        // 2.6 is the moment the fill ends (1.6 + 1.0): the closed gift is swapped for the open one
        // and the percentage shrinks away.
        s.InsertCallback(2.6f, [self] {
            EndScreenUIForm* me = self.Get();
            if (!me)
                return;
            if (eng::CanvasGroup* closed = me->GiftCloseCG.Get())
                closed->Alpha = 0;
            if (eng::SceneObject* open = me->GiftOpen.Get())
                open->SetActive(true);
            if (eng::Text* p = me->Percentage.Get())
                eng::TransformTweens::Scale(p->GetTransform(), 0.0f, 0.2f).SetEase(eng::Ease::InBack);
        });
    }
    CountText(s, 1.8f, CoinBar_Text, oldCoins, user ? user->Coins : 0, 1.0f);
    // The gift groups wait until the bar is full and the gift has opened; the other two come in
    // together with the bar.
    float caseAt = (m_Case == 2 || m_Case == 4) ? 2.6f : 1.6f;
    const eng::Handle<eng::CanvasGroup>& chosen = m_Case == 1 ? Case_1 : m_Case == 2 ? Case_2 : m_Case == 3 ? Case_3 : Case_4;
    if (eng::CanvasGroup* g = chosen.Get())
        s.Insert(caseAt, eng::TransformTweens::Scale(g->GetTransform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
    // The end is whichever finishes last: the gift groups finish growing at 2.6 + 0.5 = 3.1, while
    // for the others the coin counter, running from 1.8 to 2.8, is the last to stop.
    float end = (m_Case == 2 || m_Case == 4) ? 3.1f : 2.8f;
    {
        eng::Handle<EndScreenUIForm> self = this;
        bool full = currentPercent >= 1.0f;
        s.InsertCallback(end, [self, full] {
            EndScreenUIForm* me = self.Get();
            if (!me)
                return;
            // A full bar is normally emptied here, even if the gift was not taken. A negative
            // GiftKeepCount preserves it for that many showings: at -1 this one raises the count
            // to 0 and leaves the bar full, and the next one empties it.
            if (full && me->dataService) {
                UserData& u = me->dataService->UserData();
                if (u.GiftKeepCount < 0)
                    u.GiftKeepCount += 1;
                else {
                    u.GiftKeepCount = 0;
                    u.GiftPercent = 0;
                }
            }
            // The counter's target was fixed when the sequence was built; the stored balance may
            // have grown since through a gift or the coin offer.
            if (eng::Text* t = me->CoinBar_Text.Get(); t && me->dataService)
                t->SetText(std::to_string(me->dataService->UserData().Coins));
            me->StartCollectPulse();
        });
    }
    entrySq = s;

    // The halos turn for as long as the screen shows.
    if (eng::Transform* h = Halo1.Get())
        haloTween1 = eng::TransformTweens::LocalRotateZ(h, -360.0f, 18.0f, eng::RotateMode::FastBeyond360)
                         .SetEase(eng::Ease::Linear)
                         .SetLoops(-1);
    // Two turns in the same 18 seconds and the opposite direction to the first halo, so the two
    // visibly slide against each other.
    if (eng::Transform* h = Halo2.Get())
        haloTween2 = eng::TransformTweens::LocalRotateZ(h, 720.0f, 18.0f, eng::RotateMode::FastBeyond360)
                         .SetEase(eng::Ease::Linear)
                         .SetLoops(-1);
    Achieve(static_cast<int>(AchieveRequestType::CoinsAcquire), coinsToAdd);
    // Awaited last, so all texts, scales and button groups are already in their starting state
    // when the base class begins its own entry.
    co_await FadeUIPanel::OnAnimationIn(token);
}

void EndScreenUIForm::HandlePercentage() {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    // Both ends are kept for the animation, because the user data holds the new value from here
    // on.
    prevPercent = user.GiftPercent;
    currentPercent = NextGiftPercent(prevPercent, eng::Random::Default().Range(0.11f, 0.16f));
    user.GiftPercent = currentPercent;
}

// ---- Button groups -----------------------------------------------------------------------------

void EndScreenUIForm::OpenCase(int which, bool animate, float delay) {
    // The group number counts from 1 and must lie within 1 to 4, as it indexes the array below as
    // which - 1. Without animation the group's scale is left alone, so the caller has to bring it
    // to full size.
    m_Case = which;
    const eng::Handle<eng::CanvasGroup>* cases[] = {&Case_1, &Case_2, &Case_3, &Case_4};
    for (int i = 0; i < 4; ++i)
        SetCase(*cases[i], i + 1 == which);
    if (!animate)
        return;
    if (eng::CanvasGroup* g = cases[which - 1]->Get()) {
        g->GetTransform()->SetLocalScale({0, 0, 0});
        eng::TransformTweens::Scale(g->GetTransform(), 1.0f, 0.5f).SetDelay(delay).SetEase(eng::Ease::OutBack);
    }
}

void EndScreenUIForm::HandleButtonCase(bool animate, float delayForGift) {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    giftFull = user.GiftPercent >= 1.0f;
    // Remembered for NextRun, which then draws a new count, so that the coin offer does not come
    // up again straight away.
    rewardLevel = user.rewardLevelCount <= 0;
    int which = ChooseButtonCase(user.GiftPercent, user.giftCollectCount, user.rewardLevelCount);
    OpenCase(which, animate, which == 2 || which == 4 ? delayForGift : 0.0f);
}

// Only the buttons that offer something optional pulse, those of groups 1 and 2. The curve runs 0,
// 1, 0, so one 1.5 second loop goes from 1 to 1.1 and back, and loops join without a jump.
void EndScreenUIForm::StartCollectPulse() {
    CollectPopTween.Kill(false);
    eng::Button* collect = nullptr;
    if (m_Case == 1)
        collect = Case_1_Collect.Get();
    else if (m_Case == 2)
        collect = Case_2_Collect.Get();
    if (!collect)
        return;
    // The killed pulse may have stopped at any size, and the new one takes its starting size from
    // the button.
    collect->GetTransform()->SetLocalScale({1, 1, 1});
    CollectPopTween =
        eng::TransformTweens::Scale(collect->GetTransform(), 1.1f, 1.5f).SetEase(collectPopCurve).SetLoops(-1);
}

// ---- More coins --------------------------------------------------------------------------------

void EndScreenUIForm::RewardedAfterDelay(RewardADType placement, void (EndScreenUIForm::*granted)()) {
    eng::Handle<EndScreenUIForm> self = this;
    UIManagerExtension::DelayToDo(UI(), 0.15f, [self, placement, granted] {
        EndScreenUIForm* me = self.Get();
        // Checked after the delay and again when the reward arrives, since the screen may have
        // been destroyed or have begun to leave in either interval.
        if (!me || me->m_Leaving)
            return;
        if (me->adService && me->adService->IsRewardLoaded()) {
            me->adService->ShowRewardAd([self, granted] {
                if (EndScreenUIForm* again = self.Get(); again && !again->m_Leaving)
                    (again->*granted)();
            }, placement);
            return;
        }
        InLevelToast::Show(me->localizationService ? me->localizationService->GetText("hint_noad") : "hint_noad");
    }, true);
}

void EndScreenUIForm::OnMoreCoinClick() {
    if (!m_Leaving)
        RewardedAfterDelay(RewardADType::NormalLevelEndGetMoreCoin, &EndScreenUIForm::GetMoreCoin);
}

void EndScreenUIForm::GetMoreCoin() {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    // Taken before the payment, as the starting number for the counter.
    int oldCoins = user.Coins;
    coinsToAdd = MoreCoins;
    user.Coins += MoreCoins;
    Achieve(static_cast<int>(AchieveRequestType::CoinsAcquire), MoreCoins);
    Achieve(static_cast<int>(AchieveRequestType::AdReward_MoreCoins), 1);
    // Gives 3 or 4; being positive, the count makes ChooseButtonCase pick group 3 instead of the
    // coin offer.
    user.rewardLevelCount = eng::Random::Default().Range(3, 5);
    CollectPopTween.Kill(false);
    OpenCase(3, false, 0);
    // The entry left this group at zero size and OpenCase without animation does not change that,
    // so it would otherwise be active but invisible.
    ScaleTo(Case_3, 1);
    if (LocalizedText* t = Case_3_text.Get())
        t->SetKey("claim");
    moreCoinSq.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    PaysCoinsPanel(s, 0.1f, MoreCoins);
    if (eng::Transform* bar = CoinBar.Get())
        s.Insert(0.1f, eng::TransformTweens::Scale(bar, 1.2f, 0.5f).SetEase(eng::Ease::OutBack));
    eng::Vector3 from = Reward_Coins ? Reward_Coins->GetTransform()->Position() : eng::Vector3{0, 0, 0};
    FlyCoins(from, 0.3f, s);
    CountText(s, 1.1f, CoinBar_Text, oldCoins, user.Coins, 1.0f);
    moreCoinSq = s;
}

// ---- Gift --------------------------------------------------------------------------------------

void EndScreenUIForm::OnCollectClick() {
    if (m_Leaving || !dataService)
        return;
    // The first gift is free from this button too; later ones are granted once the advertisement
    // reports its reward.
    if (dataService->UserData().giftCollectCount <= 0) {
        OnCollectRwdADEnd();
        return;
    }
    RewardedAfterDelay(RewardADType::NormalLevelEndGetGift, &EndScreenUIForm::OnCollectRwdADEnd);
}

void EndScreenUIForm::OnCollectRwdADEnd() {
    // One gift per showing: GrantGift sets reward, so a second click or callback ends here.
    if (m_Leaving || !dataService || reward != EndScreenRewardEnum::NoRewards)
        return;
    // The delayed sound captures the service alone and so does not depend on this screen still
    // existing.
    IAudioService* audio = audioService;
    UIManagerExtension::DelayToDo(UI(), 0.1f, [audio] {
        if (audio)
            audio->PlaySE(AudioClipEnum::sfx_reward_1, 0, 1);
    }, true);
    UserData& user = dataService->UserData();
    if (eng::CanvasGroup* content = RewardsCG.Get())
        content->GetTransform()->SetLocalScale({0, 0, 0});
    // The bar and the counts must change before HandleButtonCase below. With the bar still full it
    // would choose group 2 again; with 0 and a count raised from 0 to 1 it chooses group 3, whose
    // button now reads as a claim.
    user.GiftPercent = 0;
    user.rewardLevelCount += 1;
    user.giftCollectCount += 1;
    if (LocalizedText* t = Case_3_text.Get())
        t->SetKey("claim");
    CollectPopTween.Kill(false);
    HandleButtonCase(true, 0);
    GrantGift();
    if (eng::CanvasGroup* closed = GiftCloseCG.Get())
        closed->Alpha = 0;
    if (eng::SceneObject* open = GiftOpen.Get())
        open->SetActive(true);
    // The reward appears after one second and is full size at 1.3, shortly before the coins of a
    // coin gift take off from it at 1.5.
    if (eng::CanvasGroup* content = RewardsCG.Get())
        eng::TransformTweens::Scale(content->GetTransform(), 1.0f, 0.3f).SetDelay(1.0f).SetEase(eng::Ease::OutBack);
    if (firebaseService)
        firebaseService->OnFreeGift("claim", user.Level - 1);
}

// Needs dataService to be set, which OnCollectRwdADEnd has checked. The prize is credited at once;
// pictures and counters only follow.
void EndScreenUIForm::GrantGift() {
    UserData& user = dataService->UserData();
    eng::Random& random = eng::Random::Default();
    float roll100 = random.Range(0.0f, 100.0f);
    float roll70 = random.Range(0.0f, 70.0f);
    reward = DrawReward(roll100, roll70);
    switch (reward) {
    case EndScreenRewardEnum::TapX2:
        user.Tap += 2;
        Achieve(static_cast<int>(AchieveRequestType::AdReward_Tools), 1);
        break;
    case EndScreenRewardEnum::AddPipesX2:
        user.AddPipe += 2;
        Achieve(static_cast<int>(AchieveRequestType::AdReward_Tools), 1);
        break;
    // DrawReward yields just three results, so this branch is the coin gift, worth 225 to 275.
    default: {
        int amount = random.Range(225, 276);
        int oldCoins = user.Coins;
        if (eng::Text* t = Reward_CoinsText.Get())
            t->SetText("x" + std::to_string(amount));
        user.Coins += amount;
        Achieve(static_cast<int>(AchieveRequestType::CoinsAcquire), amount);
        eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
        eng::Vector3 from = RewardsCG ? RewardsCG->GetTransform()->Position() : eng::Vector3{0, 0, 0};
        FlyCoins(from, 1.5f, s);
        CountText(s, 2.1f, CoinBar_Text, oldCoins, user.Coins, 1.0f);
        break;
    }
    }
    // The entry made all reward pictures transparent, so showing this one leaves it as the only
    // one visible.
    const eng::Handle<eng::CanvasGroup>& picture = reward == EndScreenRewardEnum::TapX2        ? Reward_TapX2
                                                   : reward == EndScreenRewardEnum::AddPipesX2 ? Reward_AddPipeX2
                                                                                               : Reward_Coins;
    if (eng::CanvasGroup* g = picture.Get())
        g->Alpha = 1;
}

// ---- Next --------------------------------------------------------------------------------------

void EndScreenUIForm::OnNextClick() {
    // One press leaves: a second tap while the screen goes neither pays nor starts anything.
    if (m_Leaving)
        return;
    m_Leaving = true;
    eng::Scheduler::Current().Start(NextRun(), this);
}

eng::Task<void> EndScreenUIForm::NextRun() {
    if (!dataService || !gameService)
        co_return;
    UserData& user = dataService->UserData();
    // The group was chosen with the count at 0 or less, so a fresh count of 3 or 4 is drawn,
    // whether or not the coin offer was taken.
    if (rewardLevel)
        user.rewardLevelCount = eng::Random::Default().Range(3, 5);
    Vortan::UI::IUIManager* ui = UI();
    GameUIForm* game = ui ? ui->GetUI<GameUIForm>() : nullptr;
    // Only tools fly to their button in the game screen; coins have already had their own flight.
    if (game && (reward == EndScreenRewardEnum::TapX2 || reward == EndScreenRewardEnum::AddPipesX2)) {
        bool tap = reward == EndScreenRewardEnum::TapX2;
        eng::CanvasGroup* picture = (tap ? Reward_TapX2 : Reward_AddPipeX2).Get();
        PropBtn* button = tap ? static_cast<PropBtn*>(game->TapBtn.Get()) : static_cast<PropBtn*>(game->AddPipeBtn.Get());
        eng::Transform* layer = UIManagerExtension::TopLayer(ui);
        if (picture && button && layer) {
            // The copy is created in the top layer instead of under this screen, because its
            // one-second flight goes on while the screen is being closed.
            eng::SceneObject* copy = GetSceneObject()->GetScene().CreateObject<eng::RectTransform>("FlyingProp", layer->GetSceneObject());
            auto* rect = static_cast<eng::RectTransform*>(copy->GetTransform());
            rect->SetSizeDelta({200, 200});
            copy->GetTransform()->SetPosition(picture->GetTransform()->Position());
            auto* image = copy->AddComponent<eng::Image>();
            if (auto* source = picture->GetSceneObject()->GetComponentInChildren<eng::Image>())
                image->SetSprite(source->GetSprite());
            // The picture crosses the game's buttons and must not catch their touches.
            image->RaycastTarget = false;
            eng::Handle<eng::SceneObject> copyHandle = copy;
            eng::Handle<PropBtn> target = button;
            eng::Sequence s = eng::Sequence::Create();
            s.Append(eng::TransformTweens::Move(copy->GetTransform(), button->GetTransform()->Position(), 1.0f).SetEase(eng::Ease::InBack));
            s.Join(eng::TransformTweens::Scale(copy->GetTransform(), 0.5f, 0.6f).SetEase(eng::Ease::OutBack));
            // Starts at 0.8 so that the copy vanishes exactly as the move ends at 1.0.
            s.Insert(0.8f, eng::TransformTweens::Scale(copy->GetTransform(), 0.0f, 0.2f));
            // Tied to the kill and not to completion, so a flight cut short also refreshes the
            // button and removes the copy. Both are handles, as either may be gone by then.
            s.OnKill([copyHandle, target] {
                if (PropBtn* b = target.Get())
                    b->UpdateBtn();
                if (eng::SceneObject* o = copyHandle.Get())
                    o->GetScene().Destroy(o);
            });
        }
    }
    bool interstitial = false;
    // Interstitials begin once the stored level is 7 or higher; the result decides how the screen
    // closes below.
    if (user.Level > 6 && adService)
        interstitial = adService->ShowInterstitialAd(nullptr);
    gameService->StartLevel(false, false);
    // Collecting sets the bar to 0, so a bar still full here means the gift was passed over.
    if (user.GiftPercent >= 1.0f && firebaseService)
        firebaseService->OnFreeGift("pass", user.Level - 1);
    if (!interstitial) {
        if (ui)
            ui->Back();
    } else if (ui) {
        // After an interstitial the screen stays for eight more frames with input locked; the lock
        // has to be released before going back, or the game would stay deaf to touches.
        ui->SetLockInput(true);
        co_await eng::Scheduler::Frames(8);
        ui->SetLockInput(false);
        ui->Back();
    }
    FireworkHandler::I().StopFireWorks();
    // Comes after Back, so an announcement opens once this screen has been sent away and the next
    // level has been started.
    CheckEnterOtherLevel();
}

void EndScreenUIForm::CheckEnterOtherLevel() {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    // True for 0 and every multiple of 5. The special level wins when both are due, and the bonus
    // run waits for a later win.
    if (user.specialLevelCountDown % 5 == 0) {
        if (auto* ui = Vortan::UI::UIManager::I())
            ui->ShowUI<SpecialLevelHintUIForm>();
        // Here the bonus count falls only when a special level is announced: from 5, five
        // announcements bring it to 0, and the next win without one opens the bonus run.
        user.bonusLevelCountDown -= 1;
    } else if (user.bonusLevelCountDown <= 0) {
        // The run starts under its announcement, whose Continue or Skip leads on; without the
        // announcement the player stays on the normal level.
        if (ScreenByName::Open("BonusLevelHintUIForm", "UI")) {
            if (gameService)
                gameService->StartLevel(GameMode::BonusLevel);
        } else {
            eng::Log::Warning("BonusLevelHintUIForm cannot open; the bonus run does not start");
        }
        // The count restarts in both cases, so a failed announcement is not tried again after the
        // next win.
        user.bonusLevelCountDown = 5;
    }
}
