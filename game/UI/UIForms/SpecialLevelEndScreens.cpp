// The win screens of the special and challenge levels.
#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/ShopData.h"
#include "game/Data/SpecialLevelProgressData.h"
#include "game/Data/SpecialLevelUIData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/CoinHandler.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/ChallengeLevelEndUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/SpecialLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

using ScreenSteps::ScaleOf;
using ScreenSteps::ScaleTo;
using ScreenSteps::ShowGroup;

namespace {

// These are the tween ids StopAllTweens kills when the player leaves. A looping tween on these
// screens needs its id in this list, because the loops repeat without end and nothing else stops
// them on the way out.
constexpr const char* LoopIds[] = {"Halo1", "Halo2", "TopTitle", "TopCrown", "CollectGift", SpecialLevelEndFrame::FadeInId};
// A second press within this long of asking for an ad is the same press.
constexpr double AdPressSeconds = 0.5;

// Takes a null component and does nothing, so callers can pass a handle's Get() straight in.
void SetActive(eng::Component* c, bool on) {
    if (c)
        c->GetSceneObject()->SetActive(on);
}

} // namespace

// ---- What both screens share -------------------------------------------------------------------

int SpecialLevelEndFrame::LevelEndCoins(bool replay) {
    // A replay pays the fixed ReplayCoins and only a first clear draws a random sum. The two
    // screens each answer the replay question from their own progress list.
    return replay ? ReplayCoins : eng::Random::Default().Range(40, 51);
}

// The running number lives in a shared float that the getter and setter both hold, so it outlives
// this call. The cast drops the fraction: counting 0 to 45 over 0.5 s, the label reads 22 at the
// halfway value of 22.5. The label is held by handle, so a tween that outlasts its text writes
// nothing.
eng::Tween SpecialLevelEndFrame::DoCountText(eng::Text* text, float from, float to, float duration, const std::string& add) {
    auto value = std::make_shared<float>(from);
    eng::Handle<eng::Text> label = text;
    // The starting number is written as soon as the tween is built, not when its turn in a
    // sequence comes, so the label already reads right during the wait.
    if (text)
        text->SetText(std::to_string(static_cast<int>(from)) + add);
    return eng::Tween::To([value] { return *value; },
                          [value, label, add](float v) {
                              *value = v;
                              if (eng::Text* l = label.Get())
                                  l->SetText(std::to_string(static_cast<int>(v)) + add);
                          },
                          to, duration)
        .SetEase(eng::Ease::Linear);
}

void SpecialLevelEndFrame::Awake() {
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    gameService = FindMainService<IGameService>();
    achievementService = FindMainService<IAchievementService>();
    // The resting place is recorded once, before any tween has moved the crown. StartTopCrownFlow
    // measures from it at each showing; reading the position there instead would pick up a crown
    // stopped in mid-bob.
    if (eng::Transform* crown = topCrown.Get())
        topCrownOriginPos = crown->LocalPosition();
    FadeUIPanel::Awake();
    BindButtons();
}

void SpecialLevelEndFrame::BindButtons() {
    eng::Handle<SpecialLevelEndFrame> self = this;
    // All three Next buttons lead to the same handler. The listener holds a handle and not a bare
    // pointer, so a click that arrives after the form is gone does nothing.
    for (eng::Handle<eng::Button>* next : {&bottomCase1NextButton, &bottomCase2NextButton, &bottomCase3NextButton})
        if (eng::Button* b = next->Get())
            b->onClick.AddListener([self] {
                if (SpecialLevelEndFrame* me = self.Get())
                    me->OnNextClick();
            });
}

// The one place that switches the bottom row. It records the case in m_Case, which the click
// handlers check before acting, so the visible group, the live buttons and the accepted clicks
// stay in step.
void SpecialLevelEndFrame::SetBottomButtonsCg(SpecialLevelEndButtonsType type) {
    m_Case = type;
    eng::CanvasGroup* groups[] = {bottomCase1Cg.Get(), bottomCase2Cg.Get(), bottomCase3Cg.Get(), bottomCase4Cg.Get()};
    // The enum's numeric value picks the group: 1 shows groups[0] and 4 shows groups[3]. A value
    // outside 1 to 4 hides all four, so renumbering the enum would change which buttons appear.
    for (int c = 1; c <= 4; ++c)
        ShowGroup(groups[c - 1], static_cast<int>(type) == c);
    auto live = [](eng::Button* b, bool on) {
        if (b)
            b->SetInteractable(on);
    };
    // Each button is set on its own as well, which also undoes a SetInteractable(false) left by a
    // reward animation.
    live(bottomCase1NextButton.Get(), type == SpecialLevelEndButtonsType::Next);
    live(bottomCase2NextButton.Get(), type == SpecialLevelEndButtonsType::NextAndReward);
    live(bottomCase2RewardButton.Get(), type == SpecialLevelEndButtonsType::NextAndReward);
    live(bottomCase3NextButton.Get(), type == SpecialLevelEndButtonsType::NextAndCollect);
    live(bottomCase3CollectButton.Get(), type == SpecialLevelEndButtonsType::NextAndCollect);
    live(bottomCase4CollectButton.Get(), type == SpecialLevelEndButtonsType::Collect);
}

void SpecialLevelEndFrame::StopAllTweens() {
    for (const char* id : LoopIds)
        eng::Tweens::Kill(id);
}

void SpecialLevelEndFrame::StartTopTitlePop() {
    // InitFrame runs at each showing, so the earlier loop is killed before a second one can work
    // on the same title.
    eng::Tweens::Kill("TopTitle");
    LocalizedText* title = topTitle.Get();
    if (!title)
        return;
    title->SetKey("victory_" + std::to_string(eng::Random::Default().Range(0, 6)));
    eng::Transform* t = title->GetTransform();
    // The scale goes back to 1 first, since a loop killed halfway may have left the title slightly
    // enlarged and the new one would grow from there.
    ScaleOf(t, 1);
    eng::Sequence s = eng::Sequence::Create().SetId("TopTitle").SetTarget(eng::Handle<eng::Object>(t));
    // One round is a 2 s rest and a 1 s swell to 1.05, after which the restart snaps the title
    // back to 1.
    s.AppendInterval(2.0f);
    s.Append(eng::TransformTweens::Scale(t, 1.05f, 1.0f));
    s.SetLoops(-1, eng::LoopType::Restart);
}

void SpecialLevelEndFrame::StartTopCrownFlow() {
    eng::Tweens::Kill("TopCrown");
    eng::Transform* crown = topCrown.Get();
    if (!crown)
        return;
    // The crown starts invisible and EntryHead grows it to 1. The bob moves only the position, so
    // the two tweens can run together without fighting over a value.
    ScaleOf(crown, 0);
    const eng::Vector3 rest = topCrownOriginPos;
    crown->SetLocalPosition(rest);
    eng::Sequence s = eng::Sequence::Create().SetId("TopCrown").SetTarget(eng::Handle<eng::Object>(crown));
    // The bob takes 2 s: up 5, down to 10 below the resting place, then back to it. Ending where
    // it began lets the restart loop run without a jump.
    s.Append(eng::TransformTweens::LocalMove(crown, {rest.x, rest.y + 5, rest.z}, 0.5f).SetEase(eng::Ease::OutSine));
    s.Append(eng::TransformTweens::LocalMove(crown, {rest.x, rest.y - 10, rest.z}, 1.0f).SetEase(eng::Ease::InOutSine));
    s.Append(eng::TransformTweens::LocalMove(crown, rest, 0.5f).SetEase(eng::Ease::InSine));
    s.SetLoops(-1, eng::LoopType::Restart);
}

void SpecialLevelEndFrame::StartGiftHalos() {
    eng::Tweens::Kill("Halo1");
    eng::Tweens::Kill("Halo2");
    const std::pair<eng::Transform*, std::pair<float, const char*>> halos[] = {{giftHalo1.Get(), {-360.0f, "Halo1"}},
                                                                               {giftHalo2.Get(), {360.0f, "Halo2"}}};
    // The two halos turn in opposite directions, one full turn in 18 s. A full turn ends at the
    // angle it began from, so with a linear ease the endless loop shows no seam.
    for (const auto& [halo, turn] : halos)
        if (halo) {
            halo->SetLocalEulerAngles({0, 0, 0});
            eng::TransformTweens::LocalRotateZ(halo, turn.first, 18.0f, eng::RotateMode::FastBeyond360)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1)
                .SetId(turn.second);
        }
}

// Puts the shared parts back to their state before the entry, since the same form can be shown
// again. Parts scaled to 0 here are hidden until a sequence grows them, and both screens call this
// before they build theirs.
void SpecialLevelEndFrame::InitFrame() {
    // Set again by OnNextClick. Without this reset a form shown a second time would ignore its
    // Next buttons and drop its ad rewards.
    m_Leaving = false;
    // The special theme's coin frame.
    if (eng::Image* frame = rightTopCoinFrame.Get()) {
        // Only the first theme's frame is used. If the table is empty or the sprite can't be
        // resolved, the image keeps the sprite it has.
        SpecialLevelUIData themes;
        themes.Init();
        if (!themes.specialLevelUIDatas.empty())
            if (eng::Sprite* sprite = PipeManager::ResolveSprite(themes.specialLevelUIDatas[0].coinFrame))
                frame->SetSprite(sprite);
    }
    // This is the balance before the win is paid, so both screens must call this before they add
    // the coins.
    if (eng::Text* t = rightTopCoinNumText.Get())
        t->SetText(std::to_string(dataService ? dataService->UserData().Coins : 0));
    ScaleOf(leftTopMenuBtn.Get(), 0);
    ScaleOf(topLace.Get(), 0);
    StartTopTitlePop();
    StartTopCrownFlow();
    ScaleOf(gift.Get(), 0);
    StartGiftHalos();
    ScaleOf(levelEndCoins.Get(), 0);
    if (eng::Text* t = levelEndCoinNumText.Get())
        t->SetText("0");
    ScaleOf(bottomButtons.Get(), 0);
    // With no case chosen no bottom button takes a click; a callback late in the entry sequence
    // picks the real case.
    SetBottomButtonsCg(SpecialLevelEndButtonsType::None);
}

void SpecialLevelEndFrame::PlayEffects() {
    for (eng::ParticleSystem* ps : {starsParticle.Get(), bluePointParticle.Get(), meteorParticle.Get()})
        if (ps) {
            // Clearing first removes particles left from an earlier showing, so the burst starts
            // from nothing.
            ps->Clear();
            ps->Play();
        }
}

// Adds the opening both screens share: crown and lace from 0 to 0.3 s, the coin panel growing and
// counting from 0.3 to 0.8 s, then the panel shrinking while the gift grows until 1.3 s. Callers
// put their own steps at 1.3 s or later. It reads levelEndCoinNum at once, so that must be set
// beforehand.
void SpecialLevelEndFrame::EntryHead(eng::Sequence& s) {
    if (eng::Transform* crown = topCrown.Get())
        s.Insert(0, ScaleTo(crown, 1, 0.3f, eng::Ease::OutBack));
    if (eng::Transform* lace = topLace.Get())
        s.Insert(0, ScaleTo(lace, 1, 0.3f, eng::Ease::OutBack));
    if (eng::Transform* coins = levelEndCoins.Get()) {
        s.Insert(0.3f, ScaleTo(coins, 1, 0.5f, eng::Ease::OutBack));
        s.Insert(0.3f, DoCountText(levelEndCoinNumText.Get(), 0, static_cast<float>(levelEndCoinNum), 0.5f, ""));
        eng::Handle<eng::Transform> from = coins;
        eng::Handle<eng::Transform> to = rightTopCoinIcon;
        // The handles are resolved when the callback runs, so a panel destroyed in the meantime
        // sends no coins.
        s.InsertCallback(0.8f, [from, to] {
            if (CoinHandler* handler = CoinHandler::I())
                if (eng::Transform* f = from.Get())
                    handler->GenerateCoins(FlyingCoins, f->Position(), to.Get(), false);
        });
        s.Insert(0.8f, ScaleTo(coins, 0, 0.5f, eng::Ease::InBack));
    }
    if (eng::Transform* g = gift.Get())
        s.Insert(0.8f, ScaleTo(g, 1, 0.5f, eng::Ease::OutBack));
}

void SpecialLevelEndFrame::OnNextClick() {
    // The flag turns away a second press while the form is closing. AskReward reads it too, so an
    // ad that ends after this point grants nothing.
    if (m_Leaving || !IsShow())
        return;
    m_Leaving = true;
    StopAllTweens();
    for (eng::ParticleSystem* ps : {starsParticle.Get(), bluePointParticle.Get(), meteorParticle.Get()})
        if (ps)
            ps->Stop();
    if (audioService) {
        audioService->FadeOutAudio(AudioClipEnum::sfx_special_bgm1, 0.01f);
        audioService->FadeOutAudio(AudioClipEnum::sfx_special_bgm2, 0.04f);
    }
    Vortan::UI::IUIManager* ui = UI();
    // This form is closed before the next level starts, and the game form is switched to its
    // normal layout ahead of StartLevel.
    if (ui)
        ui->Back(false);
    if (GameUIForm* game = ui ? ui->GetUI<GameUIForm>() : nullptr)
        game->SetUICG(GameMode::Normal);
    if (gameService) {
        gameService->StartLevel(GameMode::Normal);
        // The status is read after StartLevel, so it reflects what that call has left. If a
        // special level is waiting to be chosen, the progress form opens over the new level.
        if (gameService->SpLevelStatus() == SpecialLevelStatus::Choose && ui)
            ui->ShowUI<SpecialLevelProgressUIForm>();
    }
}

// ---- The special win screen: rules -------------------------------------------------------------

SpecialGiftRewardEnum SpecialLevelEndUIForm::RewardFor(int count, int& rewardNum) {
    using K = SpecialGiftRewardEnum;
    // The number means different things by kind: for Background and PipeSkin it is the id of the
    // item to unlock, for the others it is the amount to add.
    struct Gift {
        K kind;
        int number;
    };
    static constexpr Gift Table[] = {{K::Background, 0}, {K::PipeSkin, 0}, {K::Coin, 1000}, {K::Background, 1},
                                     {K::PipeSkin, 1},   {K::AddPipe, 3},  {K::Background, 2}, {K::PipeSkin, 2},
                                     {K::Tap, 3},        {K::Background, 3}, {K::PipeSkin, 3}, {K::AddPipe, 3}};
    // The count is of gifts already opened, so the first gift uses entry 0. A count of 2 gives
    // 1000 coins. Past the twelve entries the gifts alternate: 12 gives three AddPipe, 13 gives
    // three Tap.
    if (count >= 0 && count < static_cast<int>(std::size(Table))) {
        rewardNum = Table[count].number;
        return Table[count].kind;
    }
    rewardNum = 3;
    return count % 2 == 0 ? K::AddPipe : K::Tap;
}

// Maps the clears since the last gift to the fill of the box. The first gift is full at 6 clears
// and later ones at 7. With the caller's roll of at most 0.03 either way, 5 clears give at most
// 0.88 and 6 clears of a later gift at most 0.93, so the roll can't fill the box early. A full
// gift left uncollected stays full, since higher counts also return 1.
float SpecialLevelEndUIForm::GiftTarget(int p, int giftsCollected, float roll) {
    if (giftsCollected == 0)
        return p >= 6 ? 1.0f : p * 0.17f + roll;
    return p >= 7 ? 1.0f : p * 0.15f + roll;
}

SpecialLevelEndButtonsType SpecialLevelEndUIForm::ChooseCase(float target, int giftsCollected, int r, int& adRewardGuaranteed) {
    // A full gift comes before any free offer. The first one shows Collect alone, so the player
    // opens it; later ones also allow Next.
    if (target >= 1.0f) {
        ++adRewardGuaranteed;
        return giftsCollected == 0 ? SpecialLevelEndButtonsType::Collect : SpecialLevelEndButtonsType::NextAndCollect;
    }
    // The counter is saved between levels and guarantees an offer. After five screens without one
    // it stands at 5, and the next screen without a full gift makes the offer whatever r is. Full
    // gifts raise the counter too, but don't reset it.
    if (r < 20 || adRewardGuaranteed >= 5) {
        adRewardGuaranteed = 0;
        return SpecialLevelEndButtonsType::NextAndReward;
    }
    ++adRewardGuaranteed;
    return SpecialLevelEndButtonsType::Next;
}

// The answer changes once SetGiftTargetPercentage marks the level finished, so the coin sum must
// be settled before that.
bool SpecialLevelEndUIForm::Replay() const {
    if (!dataService)
        return false;
    const int level = dataService->UserData().specialLevel;
    // A number past the last special level is never looked up: it is always a first clear.
    if (level < 1 || level > SpecialLevelProgressData::SpecialLevelNum)
        return false;
    const auto& list = dataService->SpecialLevelProgressData().specialLevelProgresses;
    // Levels count from 1 and the list from 0. The size test comes first, so a list shorter than
    // the level number reads as not finished.
    return static_cast<size_t>(level) <= list.size() && list[static_cast<size_t>(level - 1)].isFinished;
}

// ---- The special win screen: showing -----------------------------------------------------------

void SpecialLevelEndUIForm::BindButtons() {
    // The shared form adds the Next listeners; without this call only the reward, collect and menu
    // buttons would respond.
    SpecialLevelEndFrame::BindButtons();
    eng::Handle<SpecialLevelEndUIForm> self = this;
    auto bind = [self](eng::Handle<eng::Button>& button, void (SpecialLevelEndUIForm::*action)()) {
        if (eng::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (SpecialLevelEndUIForm* me = self.Get())
                    (me->*action)();
            });
    };
    bind(bottomCase2RewardButton, &SpecialLevelEndUIForm::OnFreeGiftClick);
    bind(bottomCase3CollectButton, &SpecialLevelEndUIForm::OnCollectClick);
    bind(bottomCase4CollectButton, &SpecialLevelEndUIForm::ShowGiftCollectAnim);
    bind(leftTopMenuBtn, &SpecialLevelEndUIForm::OnMenuClick);
}

// Undoes what the last showing may have changed: the open box, the shrunken percent, the visible
// reward and the once-only flags. It shows the gift at its old fill, because the new one is worked
// out afterwards.
void SpecialLevelEndUIForm::Init() {
    InitFrame();
    m_Asking = false;
    // A negative time means no ad has been asked for yet, and AskReward then skips its time check.
    m_AskedAt = -1;
    m_FreeGiftTaken = false;
    const float percent = dataService ? dataService->UserData().specialGiftPercentage : 0.0f;
    SetActive(giftClose.Get() ? giftClose->GetTransform() : nullptr, true);
    SetActive(giftPercentageText.Get(), true);
    if (eng::Transform* bed = giftPercentage.Get())
        bed->GetSceneObject()->SetActive(true);
    SetActive(giftOpen.Get() ? giftOpen->GetTransform() : nullptr, false);
    if (eng::SceneObject* closed = giftClose.Get())
        ScaleOf(closed->GetTransform(), 1);
    // CollectFreeGift shrinks the closed box and the percent to 0, so both need their size back as
    // well as being active.
    ScaleOf(giftPercentage.Get(), 1);
    if (eng::Text* t = giftPercentageText.Get())
        t->SetText(std::to_string(static_cast<int>(percent * 100.0f)) + "%");
    if (GiftCtrl* ctrl = giftCtrl.Get())
        ctrl->SetColoredGift(percent);
    isCollectGift = false;
    ScaleOf(reward.Get(), 0);
    SetRewardCg(SpecialGiftRewardEnum::NoRewards);
    // Must run before SetGiftTargetPercentage, which marks the level finished; after that a first
    // clear would be paid as a replay.
    SetLevelEndCoinNum();
    if (eng::CanvasGroup* guide = menuGuidePage.Get()) {
        guide->Alpha = 0;
        guide->Interactable = false;
        guide->BlocksRaycasts = false;
    }
}

void SpecialLevelEndUIForm::SetLevelEndCoinNum() { levelEndCoinNum = LevelEndCoins(Replay()); }

// Settles the win in the saved data: the finished mark, the gift progress and the coins. It runs
// once per showing. The new fill is only kept in giftTargetPercentage here and reaches the user
// data when the count on screen has ended.
void SpecialLevelEndUIForm::SetGiftTargetPercentage() {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    // Asked before the mark is set below. A replay leaves the gift where it was, so the percent
    // counts from its old value to the same value.
    if (Replay()) {
        giftTargetPercentage = user.specialGiftPercentage;
    } else {
        if (achievementService)
            achievementService->UpdateAchieveProgress(AchieveRequestType::FinishSpecialLevel, 1);
        const int level = user.specialLevel;
        auto& list = dataService->SpecialLevelProgressData().specialLevelProgresses;
        // A level number outside the list marks nothing, yet the clear still counts towards the
        // gift.
        if (level >= 1 && level <= SpecialLevelProgressData::SpecialLevelNum && static_cast<size_t>(level) <= list.size())
            list[static_cast<size_t>(level - 1)].isFinished = true;
        user.specialGiftActualProgress += 1;
        // The fill is worked out from the number of clears and not added to the old percent, so
        // the random rolls don't build up. On the way to the first gift, three clears give 0.51
        // plus the roll.
        giftTargetPercentage =
            GiftTarget(user.specialGiftActualProgress, user.specialGiftRewardCount, eng::Random::Default().Range(-0.03f, 0.03f));
    }
    // The coins are the player's with the finished mark, so a game ended during the count keeps
    // both; the counter still counts them in at 1.3 s.
    user.Coins += levelEndCoinNum;
}

void SpecialLevelEndUIForm::SetBottomButtons() {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    const int r = eng::Random::Default().Range(0, 100);
    // ChooseCase changes the saved guarantee counter through its reference, so a second call in
    // one showing would count the same screen twice.
    SetBottomButtonsCg(ChooseCase(giftTargetPercentage, user.specialGiftRewardCount, r, user.specialEndAdRewardGuaranteed));
}

void SpecialLevelEndUIForm::CheckGiftThenSetStatus() {
    // GiftTarget returns exactly 1 for a full gift, so the comparison needs no tolerance.
    if (giftTargetPercentage < 1.0f)
        return;
    SetActive(giftClose.Get() ? giftClose->GetTransform() : nullptr, false);
    SetActive(giftPercentageText.Get(), false);
    // The bed of the percent goes with its text: an empty pill under the open box reads as unfinished.
    if (eng::Transform* bed = giftPercentage.Get())
        bed->GetSceneObject()->SetActive(false);
    SetActive(giftOpen.Get() ? giftOpen->GetTransform() : nullptr, true);
}

eng::Task<void> SpecialLevelEndUIForm::OnAnimationIn(eng::CancellationToken token) {
    Init();
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_special_victory, 0, 1);
    PlayEffects();
    if (eng::ParticleSystem* sparks = questionMarkParticle.Get())
        sparks->Clear();
    // Both old values are taken before SetGiftTargetPercentage adds the coins; read later, the
    // counter would start from the new balance and count the win twice.
    const int oldCoins = dataService ? dataService->UserData().Coins : 0;
    const float oldPercent = dataService ? dataService->UserData().specialGiftPercentage : 0.0f;
    SetGiftTargetPercentage();

    // A sequence left from an earlier showing is dropped, so its callbacks can't run into this
    // one.
    entrySq.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetId(FadeInId).SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    EntryHead(s);
    eng::Handle<SpecialLevelEndUIForm> self = this;
    IAudioService* audio = audioService;
    s.InsertCallback(1.3f, [audio, self] {
        if (audio)
            audio->PlaySEAndFadeOut(AudioClipEnum::sfx_special_giftProgress, 0.8f, 1.6f, 1.0f);
        if (SpecialLevelEndUIForm* me = self.Get())
            if (eng::ParticleSystem* sparks = me->questionMarkParticle.Get())
                sparks->Play();
    });
    // The old percent is captured by value, while the target is read from the form when the
    // callback runs.
    s.InsertCallback(1.3f, [self, oldPercent] {
        if (SpecialLevelEndUIForm* me = self.Get())
            if (GiftCtrl* ctrl = me->giftCtrl.Get())
                ctrl->ChangePercent(oldPercent, me->giftTargetPercentage, 1.0f);
    });
    s.Insert(1.3f, DoCountText(giftPercentageText.Get(), oldPercent * 100.0f, giftTargetPercentage * 100.0f, 1.0f, "%"));
    s.Insert(1.3f, DoCountText(rightTopCoinNumText.Get(), static_cast<float>(oldCoins),
                               static_cast<float>(oldCoins + levelEndCoinNum), 1.0f, ""));
    // The counts run from 1.3 to 2.3 s, and this follows after a 0.3 s pause. The coin text is
    // written again from the saved integer, so the final figure doesn't rest on the float counter.
    // Only now is the new percent stored and the bottom row chosen.
    s.InsertCallback(2.6f, [self] {
        SpecialLevelEndUIForm* me = self.Get();
        if (!me || !me->dataService)
            return;
        if (eng::Text* t = me->rightTopCoinNumText.Get())
            t->SetText(std::to_string(me->dataService->UserData().Coins));
        me->dataService->UserData().specialGiftPercentage = me->giftTargetPercentage;
        me->SetBottomButtons();
        me->CheckGiftThenSetStatus();
        if (me->audioService) {
            me->audioService->PlayLoopSE(AudioClipEnum::sfx_special_bgm1);
            me->audioService->PlayLoopSE(AudioClipEnum::sfx_special_bgm2);
        }
    });
    // The row grows from the same moment its case is set, so no empty row is seen.
    if (eng::Transform* bottom = bottomButtons.Get())
        s.Insert(2.6f, ScaleTo(bottom, 1, 0.5f, eng::Ease::OutBack));
    entrySq = s;
    co_await FadeUIPanel::OnAnimationIn(token);
}

eng::Task<void> SpecialLevelEndUIForm::OnAnimationOut(eng::CancellationToken token) {
    co_await FadeUIPanel::OnAnimationOut(token);
    // Runs once the fade has ended, and only if a gift was opened in this showing. The count was
    // already raised by then, so a review can first be asked for with the third gift.
    if (isCollectGift && dataService && dataService->UserData().specialGiftRewardCount > 2 && gameService &&
        gameService->CanShowReview(ShowReviewType::SpecialLevelGiftEnd))
        gameService->ShowReview(ShowReviewType::SpecialLevelGiftEnd);
}

// ---- The special win screen: rewards -----------------------------------------------------------

void SpecialLevelEndUIForm::AskReward(RewardADType placement, void (SpecialLevelEndUIForm::*granted)()) {
    const double now = eng::Time::UnscaledTime();
    // Two guards cover different spans: m_Asking the 0.15 s before the ad is requested, m_AskedAt
    // the half second after it. With an ad asked for at 10.0 s, a press at 10.3 is ignored and one
    // at 10.6 goes on. Unscaled time keeps the span right when the game's time scale changes.
    if (m_Leaving || m_Asking || (m_AskedAt >= 0 && now - m_AskedAt < AdPressSeconds))
        return;
    m_Asking = true;
    eng::Handle<SpecialLevelEndUIForm> self = this;
    UIManagerExtension::DelayToDo(UI(), 0.15f, [self, placement, granted] {
        SpecialLevelEndUIForm* me = self.Get();
        if (!me)
            return;
        // Cleared before the early returns, so a try without a loaded ad doesn't block the next
        // press.
        me->m_Asking = false;
        if (me->m_Leaving)
            return;
        if (me->adService && me->adService->IsRewardLoaded()) {
            me->m_AskedAt = eng::Time::UnscaledTime();
            me->adService->ShowRewardAd([self, granted] {
                // Leaving during the ad drops the reward. The granted methods also keep their own
                // once-only flags, so a repeated callback pays once.
                if (SpecialLevelEndUIForm* again = self.Get(); again && !again->m_Leaving)
                    (again->*granted)();
            }, placement);
            return;
        }
        InLevelToast::Show(me->localizationService ? me->localizationService->GetText("hint_noad") : "hint_noad");
        // In the editor the reward is given without an ad, after the toast, so the flow can be
        // tried there.
        if (eng::Application::IsEditor())
            (me->*granted)();
    }, true);
}

void SpecialLevelEndUIForm::OnFreeGiftClick() {
    if (m_Case == SpecialLevelEndButtonsType::NextAndReward)
        AskReward(RewardADType::SpecialLevelEndGetItem, &SpecialLevelEndUIForm::CollectFreeGift);
}

// Gives the extra AddPipe of the free offer. This is separate from the gift box: the fill and the
// count of opened gifts stay as they are.
void SpecialLevelEndUIForm::CollectFreeGift() {
    if (m_FreeGiftTaken || !dataService)
        return;
    m_FreeGiftTaken = true;
    if (eng::Text* t = rewardAddPipeNumText.Get())
        t->SetText(std::to_string(ExtraAddPipes));
    // Paid before the animation starts, so closing the screen midway doesn't lose it.
    dataService->UserData().AddPipe += ExtraAddPipes;
    SetRewardCg(SpecialGiftRewardEnum::AddPipe);
    SetBottomButtonsCg(SpecialLevelEndButtonsType::Next);
    if (eng::ParticleSystem* sparks = questionMarkParticle.Get())
        sparks->Clear();
    // Must follow SetBottomButtonsCg, which has just made this button live. Next stays off until
    // the sequence completes, about 1 s when the box and reward are both there.
    if (eng::Button* next = bottomCase1NextButton.Get())
        next->SetInteractable(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::SceneObject* closed = giftClose.Get())
        s.Insert(0, ScaleTo(closed->GetTransform(), 0, 0.5f, eng::Ease::InBack));
    if (eng::Transform* p = giftPercentage.Get())
        s.Insert(0, ScaleTo(p, 0, 0.5f, eng::Ease::InBack));
    // The reward grows only after the box and percent have shrunk away, as they finish at 0.5 s.
    if (eng::Transform* r = reward.Get())
        s.Insert(0.5f, ScaleTo(r, 1, 0.5f, eng::Ease::OutBack));
    eng::Handle<eng::Button> next = bottomCase1NextButton;
    s.OnComplete([next] {
        if (eng::Button* b = next.Get())
            b->SetInteractable(true);
    });
    if (achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::ReceiveSpecialOrDogADReward, 1);
}

void SpecialLevelEndUIForm::OnCollectClick() {
    if (m_Case != SpecialLevelEndButtonsType::NextAndCollect || isCollectGift)
        return;
    // The first gift opens without an ad, the same way as the Collect button of case 4.
    if (dataService && dataService->UserData().specialGiftRewardCount == 0) {
        ShowGiftCollectAnim();
        return;
    }
    AskReward(RewardADType::SpecialLevelEndGetGift, &SpecialLevelEndUIForm::ShowGiftCollectAnim);
}

// Depends on the count of opened gifts, so it has to be asked before that count is raised.
SpecialGiftRewardEnum SpecialLevelEndUIForm::GetRewardType(int& rewardNum) {
    return RewardFor(dataService ? dataService->UserData().specialGiftRewardCount : 0, rewardNum);
}

void SpecialLevelEndUIForm::SetRewardCg(SpecialGiftRewardEnum kind) {
    using K = SpecialGiftRewardEnum;
    const std::pair<eng::CanvasGroup*, K> groups[] = {{rewardBackground.Get(), K::Background}, {rewardPipeSkin.Get(), K::PipeSkin},
                                                      {rewardCoins.Get(), K::Coin},           {rewardAddPipe.Get(), K::AddPipe},
                                                      {rewardTap.Get(), K::Tap}};
    // At most one group matches, and NoRewards matches none, which hides them all.
    for (const auto& [group, k] : groups)
        ShowGroup(group, k == kind);
}

// Hands out the reward as well as showing it: it unlocks the item or adds to the balance. Calling
// it again for the same gift would pay coins, AddPipe or Tap twice.
void SpecialLevelEndUIForm::SetRewardImageOrText(SpecialGiftRewardEnum kind, int rewardNum) {
    if (!dataService)
        return;
    UserData& user = dataService->UserData();
    ShopData& shop = dataService->ShopData();
    switch (kind) {
    case SpecialGiftRewardEnum::Background:
        if (eng::Image* image = rewardBackgroundImage.Get())
            if (eng::Sprite* sprite = PipeManager::ResolveSprite({"Bg_Cover_SA", "spBg_cover_" + std::to_string(rewardNum)}))
                image->SetSprite(sprite);
        // The unlock doesn't depend on the sprite being found. Using find means an id the shop
        // lacks is passed over and not inserted as a new entry.
        if (auto it = shop.spBackgroundDatas.find(rewardNum); it != shop.spBackgroundDatas.end())
            it->second.unlocked = true;
        break;
    case SpecialGiftRewardEnum::PipeSkin:
        if (eng::Image* image = rewardPipeSkinImage.Get())
            if (eng::Sprite* sprite = PipeManager::ResolveSprite({"Pipe_x3_SA", "spShopCorkPipe_" + std::to_string(rewardNum)}))
                image->SetSprite(sprite);
        if (auto it = shop.spPipeSkinDatas.find(rewardNum); it != shop.spPipeSkinDatas.end())
            it->second.unlocked = true;
        break;
    case SpecialGiftRewardEnum::Coin:
        if (eng::Text* t = rewardCoinsNumText.Get())
            t->SetText(std::to_string(rewardNum));
        user.Coins += rewardNum;
        break;
    case SpecialGiftRewardEnum::AddPipe:
        if (eng::Text* t = rewardAddPipeNumText.Get())
            t->SetText(std::to_string(rewardNum));
        user.AddPipe += rewardNum;
        break;
    case SpecialGiftRewardEnum::Tap:
        if (eng::Text* t = rewardTapNumText.Get())
            t->SetText(std::to_string(rewardNum));
        user.Tap += rewardNum;
        break;
    case SpecialGiftRewardEnum::NoRewards:
        break;
    }
}

// Opens the full gift: pays it, empties the box in the saved data and plays the animation. It is
// reached directly from the case 4 button, or from OnCollectClick with or without an ad.
void SpecialLevelEndUIForm::ShowGiftCollectAnim() {
    if (isCollectGift || m_Leaving || !dataService)
        return;
    if (m_Case != SpecialLevelEndButtonsType::Collect && m_Case != SpecialLevelEndButtonsType::NextAndCollect)
        return;
    UserData& user = dataService->UserData();
    // Set before anything is paid, so a second click or ad callback stops at the first check.
    // OnAnimationOut also uses it to decide on the review.
    isCollectGift = true;
    // Clears and fill go back to 0 together, and the next gift starts over. Since the gift count
    // is then above 0, it needs 7 clears.
    user.specialGiftActualProgress = 0;
    user.specialGiftPercentage = 0;
    if (achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::UnlockSpecialGift, 1);
    if (eng::ParticleSystem* sparks = questionMarkParticle.Get())
        sparks->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_special_giftCollect, 0, 1);
    for (eng::Button* b : {bottomCase3CollectButton.Get(), bottomCase4CollectButton.Get()})
        if (b)
            b->SetInteractable(false);
    int number = 0;
    const SpecialGiftRewardEnum kind = GetRewardType(number);
    SetRewardCg(kind);
    SetRewardImageOrText(kind, number);
    // Raised after the reward was picked. Raised earlier, it would skip the table's first entry
    // and hand out each gift one place too soon.
    user.specialGiftRewardCount += 1;

    eng::Sequence s = eng::Sequence::Create().SetId("CollectGift").SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Animator* open = giftOpenAnimator.Get())
        open->Play("GiftOpen");
    // The row shrinks away first, so the later change to Next alone happens while it has no size
    // and the switch isn't seen.
    if (eng::Transform* bottom = bottomButtons.Get())
        s.Append(ScaleTo(bottom, 0, 0.3f, eng::Ease::InBack));
    eng::Handle<eng::ParticleSystem> burst = giftParticle;
    s.AppendCallback([burst] {
        if (eng::ParticleSystem* b = burst.Get())
            b->Play();
    });
    if (eng::Transform* r = reward.Get()) {
        // The reward hops up 200 while growing from 0 to 0.7, then lands at 0 at full size. Init
        // left it at scale 0, which is what makes it seem to come out of the box.
        s.Append(eng::TransformTweens::LocalMoveY(r, 200, 0.5f).SetEase(eng::Ease::OutSine));
        s.Join(ScaleTo(r, 0.7f, 0.5f, eng::Ease::OutSine));
        s.Append(eng::TransformTweens::LocalMoveY(r, 0, 0.5f).SetEase(eng::Ease::InSine));
        s.Join(ScaleTo(r, 1, 0.5f, eng::Ease::InSine));
    }
    eng::Handle<SpecialLevelEndUIForm> self = this;
    s.AppendCallback([self] {
        if (SpecialLevelEndUIForm* me = self.Get())
            me->SetBottomButtonsCg(SpecialLevelEndButtonsType::Next);
    });
    if (eng::Transform* bottom = bottomButtons.Get())
        s.Append(ScaleTo(bottom, 1, 0.5f, eng::Ease::OutBack));
    // The count has been raised already, so 1 means the first gift, a Background by the table, and
    // 2 the second, a PipeSkin. Reordering the first two entries would make these guides point at
    // the wrong item.
    if (user.specialGiftRewardCount == 1)
        user.showSpBackgroundGuide = true;
    if (user.specialGiftRewardCount == 2)
        user.showSpPipeSkinGuide = true;
}

// Opens the progress form without setting m_Leaving or stopping the tweens, so this screen can
// still be used afterwards.
void SpecialLevelEndUIForm::OnMenuClick() {
    if (eng::CanvasGroup* guide = menuGuidePage.Get()) {
        guide->Alpha = 0;
        guide->Interactable = false;
        guide->BlocksRaycasts = false;
    }
    if (Vortan::UI::IUIManager* ui = UI())
        ui->ShowUI<SpecialLevelProgressUIForm>();
}

// ---- The challenge win screen ------------------------------------------------------------------

bool ChallengeLevelEndUIForm::Replay() const {
    if (!dataService)
        return false;
    const int level = dataService->UserData().challengeLevel;
    const auto& list = dataService->ChallengeLevelProgressData().challengeLevelProgressList;
    // The length of the list is the only upper limit here. A level beyond it counts as a first
    // clear.
    return level >= 1 && static_cast<size_t>(level) <= list.size() && list[static_cast<size_t>(level - 1)].isFinished;
}

void ChallengeLevelEndUIForm::SetLevelEndCoinNum() { levelEndCoinNum = LevelEndCoins(Replay()); }

void ChallengeLevelEndUIForm::Init() {
    InitFrame();
    // The sum is fixed while the finished mark still holds its old value; the mark is set only
    // near the end of the sequence.
    SetLevelEndCoinNum();
}

// Uses the same opening as the special win screen but has a colour unlock in place of the gift.
// Coins and finished mark are saved together at payAt, not at the start.
eng::Task<void> ChallengeLevelEndUIForm::OnAnimationIn(eng::CancellationToken token) {
    Init();
    eng::Sequence palette;
    if (EndScreen::PaletteColorRewardCtrl* colour = paletteColorRewardCtrl.Get())
        colour->Init();
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_special_victory, 0, 1);
    PlayEffects();
    const int oldCoins = dataService ? dataService->UserData().Coins : 0;

    entrySq.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetId(FadeInId).SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    EntryHead(s);
    float step = 1.0f;
    if (EndScreen::PaletteColorRewardCtrl* colour = paletteColorRewardCtrl.Get()) {
        palette = colour->PlayUnlockAnim();
        // The unlock may outlast the 1 s coin count, so the longer of the two decides when the
        // screen moves on.
        step = std::max(step, palette.Duration());
        s.Insert(1.3f, palette);
    }
    s.Insert(1.3f, DoCountText(rightTopCoinNumText.Get(), static_cast<float>(oldCoins),
                               static_cast<float>(oldCoins + levelEndCoinNum), 1.0f, ""));
    // With an unlock of 2.4 s this is 1.3 + 2.4 + 0.3 = 4.0 s; with one of 1 s or less, or none,
    // it is 2.6 s, as on the special screen.
    const float payAt = 1.3f + step + 0.3f;
    eng::Handle<ChallengeLevelEndUIForm> self = this;
    s.InsertCallback(payAt, [self] {
        ChallengeLevelEndUIForm* me = self.Get();
        if (!me || !me->dataService)
            return;
        UserData& user = me->dataService->UserData();
        // The balance changes only here, so the old coins read earlier plus the won sum match the
        // number the counter has just reached.
        user.Coins += me->levelEndCoinNum;
        if (eng::Text* t = me->rightTopCoinNumText.Get())
            t->SetText(std::to_string(user.Coins));
        auto& list = me->dataService->ChallengeLevelProgressData().challengeLevelProgressList;
        if (user.challengeLevel >= 1 && static_cast<size_t>(user.challengeLevel) <= list.size())
            list[static_cast<size_t>(user.challengeLevel - 1)].isFinished = true;
        // There is no gift to choose for, so the row is always the plain Next.
        me->SetBottomButtonsCg(SpecialLevelEndButtonsType::Next);
        if (me->audioService) {
            me->audioService->PlayLoopSE(AudioClipEnum::sfx_special_bgm1);
            me->audioService->PlayLoopSE(AudioClipEnum::sfx_special_bgm2);
        }
    });
    if (eng::Transform* bottom = bottomButtons.Get())
        s.Insert(payAt, ScaleTo(bottom, 1, 0.5f, eng::Ease::OutBack));
    // Kept so that the next showing can kill this sequence before it starts its own.
    entrySq = s;
    co_await FadeUIPanel::OnAnimationIn(token);
}
