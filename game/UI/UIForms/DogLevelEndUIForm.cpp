/*
 * Runs the screen after a won pet level: it resets the kept picture, plays a timed entry, pays the
 * coins and leads on. Restore settles currentLevel first, and that number picks both the entry and
 * what Next does. Wins 1 and 2 go straight to the next pet level; win 3 slides to a thanks page,
 * then to a gift box with a random prize that an ad can double. Coins enter the record when a
 * timeline is built, so stopping it costs only the show. Later steps reach the screen through
 * handles and do nothing once it is gone.
 */
#include "game/UI/UIForms/DogLevelEndUIForm.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/UserData.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/CoinHandler.h"
#include "game/Service/AchieveRequestType.h"
#include "game/UI/ButtonClickAnim.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/DogScreensKit.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

using eng::Ease;
using eng::TransformTweens;
using ScreenSteps::ScaleOf;
using ScreenSteps::ScaleTo;
using DogScreensKit::Spin;

// These small helpers take null quietly, so a handle's Get() can be passed straight in when the
// template left a part out.
void AlphaOf(eng::CanvasGroup* g, float a) {
    if (g)
        g->Alpha = a;
}
void Enable(eng::Button* b, bool on) {
    if (b)
        b->SetInteractable(on);
}
// Switches the whole scene object, children included, not just the one component.
void Show(eng::Transform* t, bool on) {
    if (t)
        t->GetSceneObject()->SetActive(on);
}
void Show(eng::Component* c, bool on) {
    if (c)
        c->GetSceneObject()->SetActive(on);
}
// Takes a factor for each axis, for the squash and stretch steps such as 1.1 wide by 0.9 high;
// even scaling passes a single number to the ScreenSteps one.
eng::Tween ScaleTo(eng::Transform* t, eng::Vector3 to, float seconds, Ease ease = Ease::OutQuad) {
    return TransformTweens::Scale(t, to, seconds).SetEase(ease);
}

} // namespace

// ---- Rules -------------------------------------------------------------------------------------

int DogLevelEndUIForm::LevelCoins(int position) { return position >= 1 && position <= 3 ? position * 5 + 15 : 30; }

// Positions 1, 2 and 3 open at 0, 0.34 and 0.68 of the bar.
float DogLevelEndUIForm::FillAtOpen(int position) { return (position - 1) * 0.34f; }
// After the win the same positions stand at 0.33, 0.66 and 0.99.
float DogLevelEndUIForm::FillAfter(int position) { return position * 0.33f; }
// Opens at 0, 90 or 180, which is just where WidthAfter left the level before, so the second fill
// goes on without a jump.
float DogLevelEndUIForm::WidthAtOpen(int position) { return position <= 1 ? 0.0f : position == 2 ? 90.0f : 180.0f; }
// The last step adds 60, from 180 to 240, where the earlier two add 90. Positions outside 1 to 3
// fall to the nearest end.
float DogLevelEndUIForm::WidthAfter(int position) { return position <= 1 ? 90.0f : position == 2 ? 180.0f : 240.0f; }

// Expects r1 from 0 to 100 and r2 from 0 to 30. About 70 in 100 draws give index 0; the other 30
// are split by r2, 20 to index 1 and 10 to index 2. With r1 = 85 and r2 = 12 the result is 1, a
// gift of 100 coins.
int DogLevelEndUIForm::GiftIndexFor(float r1, float r2) {
    if (r1 < 70.0f)
        return 0;
    return r2 < 20.0f ? 1 : 2;
}

// Any index below 1 counts as the small gift and any above 1 as the large one, so there is no
// invalid index.
int DogLevelEndUIForm::GiftCoins(int index) { return index <= 0 ? 50 : index == 1 ? 100 : 200; }

// Folds a running level number into 1 to 3: 4 gives 1, 6 gives 3 and 0 gives 3. The remainder
// keeps the sign in C++, so -1 leaves -1 and needs the added 3 to become 2.
int DogLevelEndUIForm::PositionOf(int dogLevel) {
    const int m = dogLevel % 3;
    return m == 0 ? 3 : m < 0 ? m + 3 : m;
}

// ---- Creation ----------------------------------------------------------------------------------

void DogLevelEndUIForm::FindServices() {
    // A service may be missing and the screen still runs: without data the balance reads 0, and
    // without localization the bare key is shown as text.
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    gameService = FindMainService<IGameService>();
    achievementService = FindMainService<IAchievementService>();
    dogService = FindMainService<IDogService>();
    experimentService = FindMainService<IExperimentService>();
}

void DogLevelEndUIForm::Awake() {
    FindServices();
    FadeUIPanel::Awake();
    // Where the template put what the screen moves, so every showing can put it back.
    if (eng::Button* b = giftNextBtn.Get())
        m_NextRest = b->GetTransform()->LocalPosition();
    // The parent is kept along with the place, because a bone that went into the bowl hangs under
    // boneParent, and its old local position means nothing there.
    eng::Transform* bones[3] = {bone1.Get(), bone2.Get(), bone3.Get()};
    for (int i = 0; i < 3; ++i)
        if (bones[i]) {
            m_BoneRest[i] = bones[i]->LocalPosition();
            m_BoneHome[i] = bones[i]->Parent();
        }
    if (eng::Transform* t = giftTop.Get())
        m_GiftTopRest = t->LocalPosition();
    if (eng::CanvasGroup* g = giftText.Get())
        m_GiftTextRest = g->GetTransform()->LocalPosition();

    // The listeners hold a handle, not this, so a click that arrives after the screen is destroyed
    // finds nothing and is dropped.
    eng::Handle<DogLevelEndUIForm> self = this;
    auto bind = [self](eng::Button* b, void (DogLevelEndUIForm::*action)()) {
        if (b)
            b->onClick.AddListener([self, action] {
                if (DogLevelEndUIForm* me = self.Get())
                    (me->*action)();
            });
    };
    // Both Next buttons share one handler, which tells the two cases apart by currentLevel and not
    // by the button pressed.
    bind(case1_nextBtn.Get(), &DogLevelEndUIForm::OnNextBtnClicked);
    bind(giftNextBtn.Get(), &DogLevelEndUIForm::OnNextBtnClicked);
    bind(case2_continueBtn.Get(), &DogLevelEndUIForm::OnContinueBtnClicked);
    bind(giftCollectBtn.Get(), &DogLevelEndUIForm::OnCollectBtnClicked);
    bind(giftDoubleRewardBtn.Get(), &DogLevelEndUIForm::OnDoubleRewardBtnClicked);
}

void DogLevelEndUIForm::StopAll() {
    // Passing false stops a tween where it stands and does not carry it to its end. Coins already
    // added to the record stay there, since no timeline step does the paying.
    endScreenAnimSq.Kill(false);
    m_Flow.Kill(false);
    m_Reward.Kill(false);
    haloAnim1.Kill(false);
    haloAnim2.Kill(false);
    giftPopAnim.Kill(false);
    StopDoublePulse();
    // The bone in flight has its own small sequence, bound to the bone.
    for (eng::Transform* t : {bone1.Get(), bone2.Get(), bone3.Get()})
        if (t)
            eng::Tweens::Kill(eng::Handle<eng::Object>(t));
}

void DogLevelEndUIForm::OnDisable() {
    // Stopped before the base hides the panel, so no endless turn, pulse or hop goes on behind a
    // hidden screen.
    StopAll();
    FadeUIPanel::OnDisable();
}

void DogLevelEndUIForm::Play(AudioClipEnum clip, float pitch) {
    if (audioService)
        audioService->PlaySE(clip, 0, pitch);
}

int DogLevelEndUIForm::RecordCoins() const { return dataService ? dataService->UserData().Coins : 0; }

// ---- Opening -----------------------------------------------------------------------------------

void DogLevelEndUIForm::Restore() {
    // Must come first: a tween still alive would write over the values set below. Ending the pulse
    // also sets the double button to 0.95, which the reset to 0 further down then overrides.
    StopAll();
    m_Leaving = false;
    UserData* user = dataService ? &dataService->UserData() : nullptr;

    // 1. The level just won and its coins; the counter as the player's balance stands.
    currentLevel = dogService ? dogService->CurrentDogLevel() : PositionOf(user ? user->dogLevel : 1);
    // A number outside 1 to 3 is folded back, as the code below uses it to choose fills, widths
    // and bones.
    if (currentLevel < 1 || currentLevel > 3)
        currentLevel = PositionOf(currentLevel);
    // 20, 25 or 30 coins for the first, second and third level.
    coinRewardNum = LevelCoins(currentLevel);
    // This is still the balance before the win, because the entry that pays the coins is built
    // only after Restore.
    if (eng::Text* t = coinBarNum.Get())
        t->SetText(std::to_string(RecordCoins()));
    EndScreenUIForm::ThemeCoinFrame(dataService, coinFrameImage.Get());

    // 2. The bar at rest, filled as the day stood before this win.
    if (eng::Transform* bar = slider.Get()) {
        bar->SetLocalPosition(sliderOriginPos);
        ScaleOf(bar, 1);
    }
    if (eng::Image* fill = sliderFill1.Get())
        fill->SetFillAmount(FillAtOpen(currentLevel));
    // Only the width is set; the height stays as the template made it. A second win opens at width
    // 90, beside a fill of 0.34.
    if (eng::RectTransform* fill = sliderFill2.Get())
        fill->SetSizeDelta({WidthAtOpen(currentLevel), fill->SizeDelta().y});
    AlphaOf(dottedLine1.Get(), 0);
    AlphaOf(dottedLine2.Get(), 0);
    if (eng::ParticleSystem* p = uiParticle.Get())
        p->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);

    const std::string plus = "+" + std::to_string(coinRewardNum);
    // 3. The first page.
    if (eng::CanvasGroup* page = case1Cg.Get()) {
        // The page is opaque but scaled to nothing, so the entry need only grow it. The position
        // is reset because a third win slides the page off to -1200.
        page->Alpha = 1;
        ScaleOf(page, 0);
        page->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    ScaleOf(case1_rewardArea.Get(), 0);
    if (eng::Text* t = case1_rewardCoinNum.Get())
        t->SetText(plus);
    if (eng::Button* b = case1_nextBtn.Get()) {
        ScaleOf(b, 0);
        b->SetInteractable(true);
    }
    ScaleOf(case1_bubble1.Get(), 1);
    ScaleOf(case1_bubble2.Get(), 1);
    AlphaOf(case1_hint.Get(), 0);
    if (eng::Text* t = case1_hintText.Get()) {
        // The first win announces what comes at the second, the second what comes at the third. A
        // third win gets a text as well, but its entry does not fade the hint in.
        const char* key = currentLevel == 1 ? "dogHintTitle_2" : "dogHintTitle_3";
        t->SetText(localizationService ? localizationService->GetText(key) : key);
    }

    // 4. The thanks page, waiting off to the right.
    if (eng::CanvasGroup* page = case2Cg.Get()) {
        page->Alpha = 1;
        ScaleOf(page, 1);
        page->GetTransform()->SetLocalPosition({1200, 0, 0});
    }
    ScaleOf(case2_rewardArea.Get(), 0);
    if (eng::Text* t = case2_rewardCoinNum.Get())
        t->SetText(plus);
    if (eng::Button* b = case2_continueBtn.Get()) {
        ScaleOf(b, 0);
        b->SetInteractable(true);
    }
    if (eng::Transform* h = case2_halo.Get()) {
        ScaleOf(h, 0);
        // Spin has left the halo at some odd angle, so it is turned back before the next showing.
        h->SetLocalEulerAngles({0, 0, 0});
    }
    AlphaOf(case2_textAreaCg.Get(), 0);
    // Emptied because the entry types the thanks in letter by letter.
    if (eng::Text* t = case2_dogText.Get())
        t->SetText("");
    if (eng::Animator* a = case2_dogAnimator.Get())
        a->Play("Default");

    // 5. The bones: those won earlier today already lie in the bowl.
    eng::Transform* bones[3] = {bone1.Get(), bone2.Get(), bone3.Get()};
    eng::Transform* targets[3] = {bone1Target.Get(), bone2Target.Get(), bone3Target.Get()};
    const float restScale[3] = {0.6f, 0.7f, 0.8f};
    // The same sizes FlyBone shrinks the bones to, so a bone laid here matches one that flew in.
    // Change both tables together.
    const float bowlScale[3] = {0.5f, 0.6f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        eng::Transform* bone = bones[i];
        if (!bone)
            continue;
        bone->SetLocalEulerAngles({0, 0, 0});
        // On the third win bones 1 and 2 lie in the bowl and bone 3 waits outside; on the first
        // win all three wait. The target's local position is used as it is, so the targets must be
        // measured in boneParent's space.
        if (i + 1 < currentLevel && boneParent && targets[i]) {
            bone->SetParent(boneParent.Get(), false);
            bone->SetLocalPosition(targets[i]->LocalPosition());
            ScaleOf(bone, bowlScale[i]);
        } else {
            // The old parent has to be back before the local position is set, or the rest would be
            // read in the bowl's space.
            if (eng::Transform* home = m_BoneHome[i].Get())
                bone->SetParent(home, false);
            bone->SetLocalPosition(m_BoneRest[i]);
            ScaleOf(bone, restScale[i]);
        }
    }

    // 6. The gift page, closed and empty; every button back where the template put it.
    if (eng::CanvasGroup* page = giftPageCg.Get()) {
        page->Alpha = 0;
        ScaleOf(page, 0);
    }
    for (eng::Transform* t : {giftHalo1.Get(), giftHalo2.Get()})
        if (t) {
            ScaleOf(t, 0);
            t->SetLocalEulerAngles({0, 0, 0});
        }
    if (eng::Transform* box = giftBox.Get()) {
        // Collect hides the box and shows the bottom and lid in its place, so here the three are
        // switched back.
        Show(box, true);
        ScaleOf(box, 0);
        // Height 0 is the box's rest, the same one StartGiftWaiting hops from; x stays as the
        // template has it.
        box->SetLocalPosition({box->LocalPosition().x, 0, 0});
        box->SetLocalEulerAngles({0, 0, 0});
    }
    if (eng::Transform* t = giftBottom.Get()) {
        Show(t, false);
        ScaleOf(t, 1);
    }
    if (eng::Transform* t = giftTop.Get()) {
        Show(t, false);
        ScaleOf(t, 1);
        t->SetLocalPosition(m_GiftTopRest);
        t->SetLocalEulerAngles({0, 0, 0});
    }
    for (eng::Button* b : {giftCollectBtn.Get(), giftNextBtn.Get(), giftDoubleRewardBtn.Get()})
        if (b) {
            // Collect and the double are hidden during the gift, so they must be made active again
            // as well as scaled to 0.
            Show(b, true);
            ScaleOf(b, 0);
            b->SetInteractable(true);
        }
    // Taking the double moves this Next to the centre; here it returns beside the double button.
    if (eng::Button* b = giftNextBtn.Get())
        b->GetTransform()->SetLocalPosition(m_NextRest);
    for (eng::Transform* t : {rewardCoins.Get(), rewardTap.Get(), rewardAddPipe.Get()})
        ScaleOf(t, 0);
    if (eng::Text* t = rewardCoinNum.Get())
        t->SetText("");
    if (eng::CanvasGroup* g = giftText.Get()) {
        g->Alpha = 0;
        ScaleOf(g, 0);
        g->GetTransform()->SetLocalPosition(m_GiftTextRest);
    }
    if (eng::ParticleSystem* p = streamers.Get())
        p->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
    // These are cleared on opening, not on closing, because OnAnimationOut still reads
    // isDoubleReward. A gift of 0 also keeps DoubleReward shut until a box has been opened.
    isDoubleReward = false;
    giftIndex = 0;
    giftRewardCoinNum = 0;
}

eng::Task<void> DogLevelEndUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Restore has to run before the entry is built, since both builders read currentLevel and
    // coinRewardNum and start from the values it sets.
    Restore();
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (currentLevel == 3)
        BuildEntry3(s);
    else
        BuildEntry12(s);
    // Stored before the wait, so a click or a hide during the panel's own fade can already stop
    // the entry. The two run side by side from the same moment.
    endScreenAnimSq = s;
    co_await FadeUIPanel::OnAnimationIn(token);
}

eng::Task<void> DogLevelEndUIForm::OnAnimationOut(eng::CancellationToken token) {
    co_await FadeUIPanel::OnAnimationOut(token);
    // A player who took the double may be asked for a review, once the screen has gone.
    if (isDoubleReward && gameService && gameService->CanShowReview(ShowReviewType::DogLevelDoubleRewardEnd))
        gameService->ShowReview(ShowReviewType::DogLevelDoubleRewardEnd);
}

// ---- Entry -------------------------------------------------------------------------------------

void DogLevelEndUIForm::CountCoinsIn(eng::Sequence& s, float at, int shown, int amount) {
    // The record is raised now, while the timeline is being built, and the counter follows later.
    // With 100 coins and a second win the record is 125 at once, and the counter runs from 100 to
    // 125 during the second after at. Callers read the shown value before this call, so it is the
    // old balance.
    if (dataService)
        dataService->UserData().Coins += amount;
    EndScreenUIForm::CountText(s, at, coinBarNum, shown, shown + amount, 1.0f);
    eng::Handle<DogLevelEndUIForm> self = this;
    // The last write takes the true balance, which another payment may have moved while the
    // counter was running.
    s.InsertCallback(at + 1.0f, [self] {
        if (DogLevelEndUIForm* me = self.Get())
            if (eng::Text* t = me->coinBarNum.Get())
                t->SetText(std::to_string(me->RecordCoins()));
    });
}

void DogLevelEndUIForm::FlyCoins(eng::Sequence& s, float at, eng::Transform* from, int count) {
    // Only the flight is made here; the record is raised in CountCoinsIn. Both ends are looked up
    // when the moment comes: with no source the coins start from the origin, with no target none
    // fly.
    eng::Handle<eng::Transform> source = from;
    eng::Handle<eng::Transform> target = coinBarPos;
    s.InsertCallback(at, [source, target, count] {
        CoinHandler* coins = CoinHandler::I();
        eng::Transform* to = target.Get();
        if (!coins || !to)
            return;
        eng::Transform* f = source.Get();
        coins->GenerateCoins(count, f ? f->Position() : eng::Vector3{0, 0, 0}, to, false);
    });
}

void DogLevelEndUIForm::BlinkDottedLine(eng::Sequence& s, float at, eng::CanvasGroup* line) {
    if (!line)
        return;
    // Four fades of 0.2 seconds, on, off, on, off. The line starts and ends unseen, so a blink
    // begun at 1.4 is over by 2.2.
    const float alphas[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i)
        s.Insert(at + 0.2f * i, eng::UITweens::Fade(line, alphas[i], 0.2f).SetEase(Ease::Linear));
}

void DogLevelEndUIForm::FlyBone(eng::Sequence& s, float at, int position) {
    eng::Transform* bones[3] = {bone1.Get(), bone2.Get(), bone3.Get()};
    eng::Transform* targets[3] = {bone1Target.Get(), bone2Target.Get(), bone3Target.Get()};
    const float grow[3] = {1.5f, 1.6f, 1.7f};
    const float shrink[3] = {0.5f, 0.6f, 0.5f};
    // Positions count from 1 and the tables from 0; a position outside the three, or a missing
    // bone or target, gives no flight.
    const int i = position - 1;
    if (i < 0 || i > 2 || !bones[i] || !targets[i])
        return;
    eng::Handle<DogLevelEndUIForm> self = this;
    eng::Handle<eng::Transform> bone = bones[i], target = targets[i];
    const float g = grow[i], k = shrink[i];
    const bool intoBowl = position == 3;
    // The flight is put together only when its time comes, so it begins from the bone as it then
    // is. It takes one second: 0.3 to grow, 0.2 to shrink and 0.5 to fall.
    s.InsertCallback(at, [self, bone, target, g, k, intoBowl] {
        DogLevelEndUIForm* me = self.Get();
        eng::Transform* b = bone.Get();
        if (!me || !b)
            return;
        me->Play(AudioClipEnum::sfx_dog_bonePop);
        // The flight is bound to the bone: the screen's hiding stops it with the bone's tweens.
        eng::Sequence f = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(b));
        f.Append(ScaleTo(b, g, 0.3f, Ease::InOutBack));
        f.Append(ScaleTo(b, k, 0.2f, Ease::OutQuad));
        f.InsertCallback(0.5f, [self] {
            if (DogLevelEndUIForm* m = self.Get())
                m->Play(AudioClipEnum::sfx_dogFeed);
        });
        // The move starts from a callback because the target's place on screen must be read after
        // the shrink, when the bar and page have already moved.
        f.AppendCallback([self, bone, target] {
            DogLevelEndUIForm* m = self.Get();
            eng::Transform* b2 = bone.Get();
            eng::Transform* t = target.Get();
            if (!m || !b2 || !t)
                return;
            TransformTweens::Move(b2, t->Position(), 0.5f).SetEase(Ease::OutBounce);
        });
        // The fall is a tween of its own that the sequence does not wait for, so this pause of the
        // same length holds the next step back until the bone has landed.
        f.AppendInterval(0.5f);
        if (intoBowl)
            f.AppendCallback([self, bone] {
                DogLevelEndUIForm* m = self.Get();
                // Here true keeps the bone where it is seen while its parent changes; Restore
                // passes false because it sets the local place itself.
                if (m && bone && m->boneParent)
                    bone->SetParent(m->boneParent.Get(), true);
            });
    });
}

// Steps are placed at absolute seconds, so moving one does not shift the others: the bar rises at
// 0.3, the page grows at 0.8, the bone flies at 1.4, the counter runs from 2.0, Next appears at
// 2.5 and the hint at 3.5.
void DogLevelEndUIForm::BuildEntry12(eng::Sequence& s) {
    eng::Handle<DogLevelEndUIForm> self = this;
    // Makes a callback that keeps its own copy of the clip and pitch, since it runs long after
    // this method has returned.
    auto sound = [self](AudioClipEnum clip, float pitch = 1.0f) {
        return [self, clip, pitch] {
            if (DogLevelEndUIForm* me = self.Get())
                me->Play(clip, pitch);
        };
    };
    s.InsertCallback(0.3f, sound(AudioClipEnum::sfx_dog_popUp));
    if (eng::Transform* bar = slider.Get()) {
        // Lifts the bar by 50 from its stored origin, not from where it happens to be;
        // OnNextBtnClicked brings it back to that same origin.
        s.Insert(0.3f, TransformTweens::LocalMove(bar, sliderOriginPos + eng::Vector3{0, 50, 0}, 0.5f));
        s.Insert(0.3f, ScaleTo(bar, 2.0f, 0.5f, Ease::OutBack));
    }
    if (eng::CanvasGroup* page = case1Cg.Get())
        s.Insert(0.8f, ScaleTo(page->GetTransform(), 1.0f, 0.6f, Ease::OutBack));
    s.InsertCallback(1.2f, sound(AudioClipEnum::sfx_reward_slider, 1.07f));
    FlyBone(s, 1.4f, currentLevel);
    // The line that blinks belongs to the level just won, the first for level 1 and the second for
    // level 2.
    BlinkDottedLine(s, 1.4f, currentLevel == 1 ? dottedLine1.Get() : dottedLine2.Get());
    if (eng::Transform* area = case1_rewardArea.Get()) {
        s.Insert(1.4f, ScaleTo(area, 1.0f, 0.6f, Ease::OutBack));
        s.Insert(3.0f, ScaleTo(area, 0.0f, 0.6f, Ease::InBack));
    }
    FlyCoins(s, 1.6f, case1_rewardArea.Get(), coinRewardNum);
    // The balance is read before the call raises it, so the counter starts from the old sum.
    CountCoinsIn(s, 2.0f, RecordCoins(), coinRewardNum);
    if (eng::Image* fill = sliderFill1.Get())
        s.Insert(2.0f, eng::UITweens::FillAmount(fill, FillAfter(currentLevel), 0.5f));
    if (eng::RectTransform* fill = sliderFill2.Get())
        s.Insert(2.0f, eng::UITweens::SizeDelta(fill, {WidthAfter(currentLevel), fill->SizeDelta().y}, 0.5f));
    s.InsertCallback(2.5f, [self] {
        if (DogLevelEndUIForm* me = self.Get())
            if (eng::ParticleSystem* p = me->uiParticle.Get())
                p->Play();
    });
    if (eng::Button* b = case1_nextBtn.Get())
        s.Insert(2.5f, ScaleTo(b->GetTransform(), 1.0f, 0.5f, Ease::OutBack));
    s.InsertCallback(3.0f, sound(AudioClipEnum::sfx_victory_happy));
    if (eng::CanvasGroup* hint = case1_hint.Get())
        s.Insert(3.5f, eng::UITweens::Fade(hint, 1.0f, 0.5f));
}

// Opens like the other entry but does not grow the first page's Next: the thanks page comes in by
// itself and its Continue leads on.
void DogLevelEndUIForm::BuildEntry3(eng::Sequence& s) {
    eng::Handle<DogLevelEndUIForm> self = this;
    auto sound = [self](AudioClipEnum clip, float pitch = 1.0f) {
        return [self, clip, pitch] {
            if (DogLevelEndUIForm* me = self.Get())
                me->Play(clip, pitch);
        };
    };
    if (eng::Transform* h = case2_halo.Get())
        haloAnim1 = Spin(h);
    s.InsertCallback(0.3f, sound(AudioClipEnum::sfx_dog_popUp));
    if (eng::Transform* bar = slider.Get()) {
        s.Insert(0.3f, TransformTweens::LocalMove(bar, sliderOriginPos + eng::Vector3{0, 50, 0}, 0.5f));
        s.Insert(0.3f, ScaleTo(bar, 2.0f, 0.5f, Ease::OutBack));
        s.Insert(3.0f, TransformTweens::LocalMove(bar, {0, 1500, 0}, 0.5f).SetEase(Ease::InBack));
    }
    if (eng::CanvasGroup* page = case1Cg.Get()) {
        s.Insert(0.8f, ScaleTo(page->GetTransform(), 1.0f, 0.6f, Ease::OutBack));
        // Leaves at the same moment, speed and distance as the thanks page arrives, both linear
        // over one second, so the two stay 1200 apart and look like one strip.
        s.Insert(3.0f, TransformTweens::LocalMove(page->GetTransform(), {-1200, 0, 0}, 1.0f).SetEase(Ease::Linear));
    }
    s.InsertCallback(1.2f, sound(AudioClipEnum::sfx_reward_slider, 1.1f));
    FlyBone(s, 1.4f, 3);
    if (eng::Transform* area = case1_rewardArea.Get()) {
        s.Insert(1.4f, ScaleTo(area, 1.0f, 0.5f, Ease::OutBack));
        // The reward reaches full size at 1.9, and the coins leave it at that moment as it starts
        // to shrink.
        s.Insert(1.9f, ScaleTo(area, 0.0f, 0.5f, Ease::InBack));
    }
    FlyCoins(s, 1.9f, case1_rewardArea.Get(), coinRewardNum);
    CountCoinsIn(s, 2.0f, RecordCoins(), coinRewardNum);
    // The two bubbles go one after the other, at 2.0 and 2.5, so both are gone when the page
    // starts to slide at 3.0.
    if (eng::Transform* b = case1_bubble1.Get())
        s.Insert(2.0f, ScaleTo(b, 0.0f, 0.5f, Ease::InBack));
    if (eng::Image* fill = sliderFill1.Get())
        s.Insert(2.0f, eng::UITweens::FillAmount(fill, FillAfter(3), 0.5f));
    if (eng::RectTransform* fill = sliderFill2.Get())
        s.Insert(2.0f, eng::UITweens::SizeDelta(fill, {WidthAfter(3), fill->SizeDelta().y}, 0.5f));
    if (eng::Transform* b = case1_bubble2.Get())
        s.Insert(2.5f, ScaleTo(b, 0.0f, 0.5f, Ease::InBack));
    s.InsertCallback(2.5f, [self] {
        if (DogLevelEndUIForm* me = self.Get()) {
            me->Play(AudioClipEnum::sfx_victory_happy);
            if (eng::ParticleSystem* p = me->uiParticle.Get())
                p->Play();
        }
    });
    if (eng::CanvasGroup* page = case2Cg.Get())
        s.Insert(3.0f, TransformTweens::LocalMove(page->GetTransform(), {0, 0, 0}, 1.0f).SetEase(Ease::Linear));
    // By 4.0 the thanks page has arrived, so the pet's animation and bark start in full view.
    s.InsertCallback(4.0f, [self] {
        if (DogLevelEndUIForm* me = self.Get()) {
            if (eng::Animator* a = me->case2_dogAnimator.Get())
                a->Play("FadeIn");
            me->Play(AudioClipEnum::sfx_dogBarking_fast);
        }
    });
    if (eng::Transform* h = case2_halo.Get())
        s.Insert(4.0f, ScaleTo(h, 1.5f, 0.5f, Ease::OutBack));
    if (eng::CanvasGroup* area = case2_textAreaCg.Get())
        s.Insert(4.5f, eng::UITweens::Fade(area, 1.0f, 1.0f));
    s.InsertCallback(5.0f, sound(AudioClipEnum::sfx_dog_gift));
    if (eng::Text* t = case2_dogText.Get()) {
        std::string thanks = localizationService ? localizationService->GetText("dogLevelFinalThanks") : "dogLevelFinalThanks";
        // Typing ends at 6.5, just when Continue starts to grow, so the button waits for the full
        // text.
        s.Insert(5.5f, eng::UITweens::TypeText(t, thanks, 1.0f, true));
    }
    if (eng::Button* b = case2_continueBtn.Get())
        s.Insert(6.5f, ScaleTo(b->GetTransform(), 1.0f, 0.5f, Ease::OutBack));
}

// ---- Next --------------------------------------------------------------------------------------

void DogLevelEndUIForm::OnNextBtnClicked() {
    // The flag lets one press through. A second would raise dogLevel again and start another
    // level.
    if (m_Leaving)
        return;
    m_Leaving = true;
    UserData* user = dataService ? &dataService->UserData() : nullptr;
    // Raised before StartLevel, so the record already names the next level when the new one is
    // started.
    if (user)
        user->dogLevel += 1;
    // Stopped where it is. The win's coins are already in the record, so leaving early loses none.
    endScreenAnimSq.Kill(false);
    Play(AudioClipEnum::sfx_button_click_2);
    if (!LessAdExperiment::InGroupA(experimentService) && adService)
        adService->ShowInterstitialAd(nullptr);
    Vortan::UI::IUIManager* ui = UI();

    // After the third level the day is marked finished before the normal level starts, and the
    // screen closes at once, with no closing timeline of its own.
    if (currentLevel == 3) {
        Enable(giftNextBtn.Get(), false);
        if (user)
            user->dogFinished = true;
        if (gameService)
            gameService->StartLevel(GameMode::Normal);
        if (achievementService)
            achievementService->UpdateAchieveProgress(AchieveRequestType::feedDog, 1);
        if (ui)
            ui->Back(false);
        return;
    }

    Enable(case1_nextBtn.Get(), false);
    // The next pet level starts now, beneath this screen. The bar and page draw back from 0.5 on,
    // and the screen closes at 1.0.
    if (gameService)
        gameService->StartLevel(GameMode::DogLevel);
    if (dogService)
        dogService->DogFadeIn();
    m_Flow.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Transform* bar = slider.Get()) {
        s.Insert(0.5f, TransformTweens::LocalMove(bar, sliderOriginPos, 0.5f).SetEase(Ease::InBack));
        s.Insert(0.5f, ScaleTo(bar, 1.0f, 0.5f, Ease::InOutBack));
    }
    if (eng::CanvasGroup* page = case1Cg.Get())
        s.Insert(0.5f, ScaleTo(page->GetTransform(), 0.0f, 0.3f, Ease::InBack));
    eng::Handle<DogLevelEndUIForm> self = this;
    // The manager is asked for again when the time comes, because the screen may have gone in that
    // second.
    s.InsertCallback(1.0f, [self] {
        if (DogLevelEndUIForm* me = self.Get())
            if (Vortan::UI::IUIManager* u = me->UI())
                u->Back(false);
    });
    m_Flow = s;
}

// ---- The gift ----------------------------------------------------------------------------------

void DogLevelEndUIForm::OnContinueBtnClicked() {
    eng::Button* cont = case2_continueBtn.Get();
    // The button's own state is the guard against a second press; Restore switches it on again.
    if (cont && !cont->Interactable())
        return;
    Enable(cont, false);
    // Here true carries the entry to its end. Continue can be pressed while still growing, between
    // 6.5 and 7.0, and the page then stands finished before the gift covers it.
    endScreenAnimSq.Kill(true);
    eng::CanvasGroup* page = giftPageCg.Get();
    // The page gets its full size at once while its alpha is still 0, so all that shows of its
    // opening is the fade.
    ScaleOf(page, 1);
    m_Flow.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    // The press's spring would pull Continue back up as it shrinks away.
    s.InsertCallback(0.0f, [] { eng::Tweens::Kill(ButtonClickAnim::TweenId); });
    // Three steps, each as long as its longest part.
    if (cont)
        s.Insert(0.0f, ScaleTo(cont->GetTransform(), 0.0f, 0.2f, Ease::InBack));
    if (page)
        s.Insert(0.0f, eng::UITweens::Fade(page, 1.0f, 0.2f));
    if (eng::Transform* box = giftBox.Get())
        s.Insert(0.2f, ScaleTo(box, 1.0f, 0.3f, Ease::OutBack));
    for (eng::Transform* h : {giftHalo1.Get(), giftHalo2.Get()})
        if (h)
            s.Insert(0.2f, TransformTweens::Scale(h, 1.0f, 0.5f));
    if (eng::Button* b = giftCollectBtn.Get())
        s.Insert(0.7f, ScaleTo(b->GetTransform(), 1.0f, 0.2f, Ease::OutBack));
    if (eng::CanvasGroup* area = case2_textAreaCg.Get())
        s.Insert(0.7f, eng::UITweens::Fade(area, 0.0f, 0.5f));
    if (eng::Transform* h = case2_halo.Get())
        s.Insert(0.7f, TransformTweens::Scale(h, 0.0f, 0.5f));
    eng::Handle<DogLevelEndUIForm> self = this;
    // The box starts to hop at 1.2, after the last part ends. If Collect is pressed sooner,
    // PlayGiftReward kills this flow and the hop does not start.
    s.OnComplete([self] {
        if (DogLevelEndUIForm* me = self.Get())
            me->StartGiftWaiting();
    });
    m_Flow = s;
    haloAnim2.Kill(false);
    if (eng::Transform* h = giftHalo2.Get())
        haloAnim2 = Spin(h);
}

void DogLevelEndUIForm::StartGiftWaiting() {
    giftPopAnim.Kill(false);
    eng::Transform* box = giftBox.Get();
    // A hidden box has already been opened, so there is nothing left to wait for.
    if (!box || !box->GetSceneObject()->ActiveSelf())
        return;
    const float y = 0;
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(box));
    // One round squashes the box, lifts it by 50, rocks it 20 degrees each way, drops it and
    // rests, about 1.8 seconds in all. It ends at scale 1, angle 0 and height 0, where it began,
    // so the endless loop shows no jump.
    s.Append(ScaleTo(box, eng::Vector3{1.1f, 0.9f, 1}, 0.1f));
    s.Append(ScaleTo(box, eng::Vector3{0.9f, 1.1f, 1}, 0.2f));
    s.Join(TransformTweens::LocalMoveY(box, y + 50, 0.2f));
    s.Append(ScaleTo(box, eng::Vector3{1, 1, 1}, 0.1f));
    for (float angle : {20.0f, 0.0f, -20.0f, 0.0f})
        s.Append(TransformTweens::LocalRotateZ(box, angle, 0.1f));
    s.Append(ScaleTo(box, eng::Vector3{0.9f, 1.1f, 1}, 0.1f));
    s.Join(TransformTweens::LocalMoveY(box, y, 0.2f));
    s.Append(ScaleTo(box, eng::Vector3{1.1f, 0.9f, 1}, 0.2f));
    s.Append(ScaleTo(box, eng::Vector3{1, 1, 1}, 0.1f));
    s.AppendInterval(0.5f);
    s.SetLoops(-1);
    giftPopAnim = s;
}

void DogLevelEndUIForm::OnCollectBtnClicked() {
    eng::Button* collect = giftCollectBtn.Get();
    if (collect && !collect->Interactable())
        return;
    // The hop may be cut at any height or angle, which is why the box is set straight before it is
    // hidden.
    giftPopAnim.Kill(false);
    if (eng::Transform* box = giftBox.Get()) {
        // The lid and the bottom take the box's place, at its rest.
        box->SetLocalPosition({box->LocalPosition().x, 0, 0});
        box->SetLocalEulerAngles({0, 0, 0});
        Show(box, false);
    }
    Show(giftBottom.Get(), true);
    Show(giftTop.Get(), true);
    Enable(collect, false);
    eng::Random& random = eng::Random::Default();
    const float r1 = random.Range(0.0f, 100.0f);
    // The second number is drawn only when the first is 70 or more; otherwise GiftIndexFor does
    // not look at it and 0 will do.
    const float r2 = r1 < 70.0f ? 0.0f : random.Range(0.0f, 30.0f);
    giftIndex = GiftIndexFor(r1, r2);
    if (giftIndex == 0)
        eng::Log::Info("金币+50");
    PlayGiftReward();
}

void DogLevelEndUIForm::PlayGiftReward() {
    Show(giftCollectBtn.Get(), false);
    Play(AudioClipEnum::sfx_reward_1);
    if (audioService)
        audioService->FadeOutAudio(AudioClipEnum::sfx_dog_gift, 0.15f);
    // The amount is fixed before anything is shown. DoubleReward later pays this same number
    // again, and works only while it is above 0.
    giftRewardCoinNum = GiftCoins(giftIndex);
    if (eng::Text* t = rewardCoinNum.Get())
        t->SetText("+" + std::to_string(giftRewardCoinNum));

    // Collect can be pressed before the page has finished opening, and the remaining steps would
    // then pull against these.
    m_Flow.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    eng::Transform* bottom = giftBottom.Get();
    eng::Transform* top = giftTop.Get();
    if (bottom) {
        s.Insert(0.0f, ScaleTo(bottom, eng::Vector3{1.1f, 0.8f, 1}, 0.2f));
        s.Insert(0.2f, ScaleTo(bottom, eng::Vector3{0.9f, 1.1f, 1}, 0.2f));
        s.Insert(0.4f, ScaleTo(bottom, eng::Vector3{1, 1, 1}, 0.2f));
        s.Insert(1.2f, ScaleTo(bottom, 0.0f, 0.5f, Ease::OutQuad));
    }
    if (top) {
        s.Insert(0.0f, TransformTweens::LocalMoveY(top, 40, 0.2f));
        s.Insert(0.0f, ScaleTo(top, eng::Vector3{1.1f, 1, 1}, 0.2f));
        // The lid jumps to 200, then drops to 85 while sliding 200 aside and tipping by 50
        // degrees, so it seems thrown off. Bottom and lid shrink away together at 1.2.
        s.Insert(0.2f, TransformTweens::LocalMoveY(top, 200, 0.2f).SetEase(Ease::InSine));
        s.Insert(0.2f, ScaleTo(top, eng::Vector3{1, 1, 1}, 0.2f));
        s.Insert(0.4f, TransformTweens::LocalMoveY(top, 85, 0.2f).SetEase(Ease::OutSine));
        s.Insert(0.4f, TransformTweens::LocalMoveX(top, 200, 0.2f).SetEase(Ease::OutSine));
        s.Insert(0.4f, TransformTweens::LocalRotateZ(top, -50, 0.2f));
        s.Insert(1.2f, ScaleTo(top, 0.0f, 0.5f, Ease::OutQuad));
    }
    eng::Handle<DogLevelEndUIForm> self = this;
    s.InsertCallback(0.4f, [self] {
        if (DogLevelEndUIForm* me = self.Get())
            if (eng::ParticleSystem* p = me->streamers.Get())
                p->Play();
    });
    if (eng::CanvasGroup* g = giftText.Get()) {
        eng::Transform* t = g->GetTransform();
        s.Insert(0.4f, eng::UITweens::Fade(g, 1.0f, 0.5f).SetEase(Ease::InSine));
        s.Insert(0.4f, ScaleTo(t, 0.5f, 0.5f, Ease::InSine));
        // The text rises to 480, overshoots to 640 and settles back at 480 by 1.6, while its
        // elastic growth from 0.9 goes on until 2.9.
        s.Insert(0.4f, TransformTweens::LocalMove(t, {0, 480, 0}, 0.5f).SetEase(Ease::InSine));
        s.Insert(0.9f, TransformTweens::LocalMoveY(t, 640, 0.2f).SetEase(Ease::OutSine));
        s.Insert(1.1f, TransformTweens::LocalMoveY(t, 480, 0.5f).SetEase(Ease::InSine));
        s.Insert(0.9f, ScaleTo(t, 1.0f, 2.0f, Ease::OutElastic));
    }
    if (eng::Transform* coins = rewardCoins.Get())
        s.Insert(1.2f, ScaleTo(coins, 1.15f, 0.5f, Ease::OutBack));
    // The shower is 50 coins whatever the gift; the number shown and the sum paid come from
    // giftRewardCoinNum.
    FlyCoins(s, 1.7f, rewardCoins.Get(), 50);
    if (eng::Button* b = giftNextBtn.Get())
        s.Insert(1.7f, ScaleTo(b->GetTransform(), 0.95f, 0.5f, Ease::OutBack));
    // Grows to 0.95, not 1, because that is the size the pulse starts from and returns to when
    // stopped.
    if (eng::Button* b = giftDoubleRewardBtn.Get())
        s.Insert(2.2f, ScaleTo(b->GetTransform(), 0.95f, 0.5f, Ease::OutBack));
    // The gift is in the record from this call on, though the counter starts only at 2.2, so
    // closing the screen early keeps it.
    CountCoinsIn(s, 2.2f, RecordCoins(), giftRewardCoinNum);
    s.InsertCallback(3.7f, [self] {
        if (DogLevelEndUIForm* me = self.Get())
            me->StartDoublePulse();
    });
    m_Flow = s;
}

// ---- The double --------------------------------------------------------------------------------

void DogLevelEndUIForm::StartDoublePulse() {
    // Ends an earlier pulse first, so two never work on the same scale. The check after it keeps
    // the delayed start at 3.7 from waking a button already used or hidden.
    StopDoublePulse();
    eng::Button* b = giftDoubleRewardBtn.Get();
    if (!b || isDoubleReward || !b->GetSceneObject()->ActiveSelf())
        return;
    eng::Handle<eng::Transform> t = b->GetTransform();
    doubleRewardBtnAnim = TransformTweens::Scale(t.Get(), 1.05f, 1.0f).SetEase(doubleBtnCurve).SetLoops(-1);
    // Covers a pulse ended from elsewhere too. The handle lets it run harmlessly when the button
    // is already gone.
    doubleRewardBtnAnim.OnKill([t] { ScaleOf(t.Get(), 0.95f); });
}

void DogLevelEndUIForm::StopDoublePulse() {
    // Without this check, a call made before the button has appeared would set it to 0.95 and show
    // it too soon.
    if (!doubleRewardBtnAnim.IsAlive())
        return;
    doubleRewardBtnAnim.Kill(false);
    if (eng::Button* b = giftDoubleRewardBtn.Get())
        ScaleOf(b, 0.95f);
}

void DogLevelEndUIForm::OnDoubleRewardBtnClicked() {
    if (isDoubleReward)
        return;
    eng::Handle<DogLevelEndUIForm> self = this;
    UIManagerExtension::DelayToDo(UI(), 0.15f, [self] {
        DogLevelEndUIForm* me = self.Get();
        // Asked a second time because two quick presses can both pass the first check before the
        // 0.15 seconds are over.
        if (!me || me->isDoubleReward)
            return;
        if (me->adService && me->adService->IsRewardLoaded()) {
            // The coins depend on the ad's callback, not on the press. With no ad loaded the
            // player gets a notice, and the button stays for another try.
            me->adService->ShowRewardAd([self] {
                if (DogLevelEndUIForm* form = self.Get())
                    form->DoubleReward();
            }, RewardADType::DogLevelEndGetDoubleReward);
            return;
        }
        InLevelToast::Show(me->localizationService ? me->localizationService->GetText("hint_noad") : "hint_noad");
    }, true);
}

void DogLevelEndUIForm::DoubleReward() {
    // The last guard: however many callbacks arrive, the gift is doubled once, and never before a
    // box has been opened.
    if (isDoubleReward || giftRewardCoinNum <= 0)
        return;
    isDoubleReward = true;
    const int shown = RecordCoins();
    // Kept apart from m_Flow, so the gift's own timeline can finish while the double plays.
    m_Reward.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Transform* coins = rewardCoins.Get()) {
        s.Insert(0.0f, ScaleTo(coins, 0.1f, 0.2f, Ease::OutQuad));
        s.Insert(0.2f, ScaleTo(coins, 1.15f, 0.3f, Ease::InOutBack));
    }
    FlyCoins(s, 0.4f, rewardCoins.Get(), 50);
    eng::Handle<DogLevelEndUIForm> self = this;
    // The number changes while the coins are small and growing back, which hides the swap.
    s.InsertCallback(0.4f, [self] {
        if (DogLevelEndUIForm* me = self.Get())
            if (eng::Text* t = me->rewardCoinNum.Get())
                t->SetText("+" + std::to_string(me->giftRewardCoinNum * 2));
    });
    // Only the gift's amount is added, as its first half was paid on opening. For a gift of 100
    // the label reads +200 while the counter rises by another 100.
    CountCoinsIn(s, 1.0f, shown, giftRewardCoinNum);
    m_Reward = s;

    StopDoublePulse();
    Show(giftDoubleRewardBtn.Get(), false);
    if (eng::Button* next = giftNextBtn.Get()) {
        eng::Transform* t = next->GetTransform();
        // With the double gone, Next moves to the centre and keeps its height; Restore returns it
        // to its stored rest.
        t->SetLocalPosition({0, t->LocalPosition().y, t->LocalPosition().z});
    }
    if (achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::ReceiveSpecialOrDogADReward, 1);
}
