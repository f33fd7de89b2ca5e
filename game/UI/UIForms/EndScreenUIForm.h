#pragma once
// The level end screen after every won normal level: it pays the level's 15 to 25 coins into
// the counter, fills the gift bar a little and offers a gift to open (free the first time, then
// for a rewarded advertisement), 850 more coins for one, or only the way on. Next may show an
// interstitial, starts the next level and may announce a special level or start a bonus run.
// A fade screen from the template "UI/EndScreenUIForm", preloaded at start-up and reused; the
// screen manager owns it. Every button does nothing once the screen has started to leave.
//
// Sections (EndScreenUIForm.cpp): rules - creation - entry - button groups - more coins - gift -
// next - template.
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Service/RewardADType.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class GiftCtrl;
class LocalizedText;
class IDataService;
class IAudioService;
class ILocalizationService;
class IADService;
class IGameService;
class IExperimentService;
class ISpriteAtlasService;
class IAchievementService;
class IFirebaseService;

enum class EndScreenRewardEnum : int { NoRewards = 0, NewSkin = 1, Coins = 2, AddPipesX2 = 3, TapX2 = 4 };

class EndScreenUIForm : public Vortan::UI::Panels::FadeUIPanel, public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    static constexpr int MoreCoins = 850;
    static constexpr int FlyingCoins = 25;

    eng::Handle<eng::CanvasGroup> Case_1;
    eng::Handle<eng::Button> Case_1_Next, Case_1_Collect;
    eng::Handle<eng::RectTransform> case1HardHint;
    eng::Handle<eng::Button> Case_2_Next;
    eng::Handle<eng::CanvasGroup> Case_2;
    eng::Handle<eng::Button> Case_2_Collect;
    eng::Handle<eng::RectTransform> case2HardHint;
    eng::Handle<eng::CanvasGroup> Case_3;
    eng::Handle<eng::Button> Case_3_Claim;
    eng::Handle<LocalizedText> Case_3_text;
    eng::Handle<eng::RectTransform> case3HardHint;
    eng::Handle<eng::CanvasGroup> Case_4;
    eng::Handle<eng::Button> Case_4_Collect;
    eng::Handle<eng::Text> Percentage;
    eng::Handle<eng::Text> CoinsText;
    eng::Handle<eng::Transform> Coins;
    eng::Handle<GiftCtrl> giftCtrl;
    eng::Handle<eng::CanvasGroup> Reward_NewPipeSkin, Reward_Coins, Reward_AddPipeX2, Reward_TapX2;
    eng::Handle<eng::Text> Reward_CoinsText;
    eng::Handle<eng::Transform> Halo1, Halo2;
    eng::Handle<eng::CanvasGroup> GiftCloseCG;
    eng::Handle<eng::SceneObject> GiftOpen;
    eng::Handle<eng::CanvasGroup> RewardsCG;
    eng::AnimationCurve collectPopCurve = eng::AnimationCurve({{0.0f, 0.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});
    eng::Handle<eng::RectTransform> streamers;
    eng::Handle<eng::Text> CoinBar_Text;
    eng::Handle<eng::Transform> CoinBar, CoinBar_Coin;
    eng::Handle<eng::Image> coinFrameImage;
    eng::Handle<eng::Canvas> darkCanvas;
    eng::Handle<LocalizedText> victoryText;
    eng::Handle<LocalizedText> Case_1_NextText;

    EndScreenRewardEnum reward = EndScreenRewardEnum::NoRewards;
    bool giftFull = false;
    bool rewardLevel = false;
    float prevPercent = 0, currentPercent = 0;
    int coinsToAdd = 0;
    eng::Tween haloTween1, haloTween2, CollectPopTween;
    eng::Sequence entrySq, moreCoinSq;

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IGameService* gameService = nullptr;
    IExperimentService* experimentService = nullptr;
    ISpriteAtlasService* spriteAtlasService = nullptr;
    IAchievementService* achievementService = nullptr;
    IFirebaseService* firebaseService = nullptr;

    // ---- Rules, on their own so tables can pin them ----------------------------------------------
    // The bar after a win: +0.16 from 0.85 on, else + `step` (0.11 to 0.16); never above 1.
    static float NextGiftPercent(float prev, float step);
    // A number counted up on a text over `duration`, as part of `s` at `at` (the win screens' counters).
    static void CountText(eng::Sequence& s, float at, const eng::Handle<eng::Text>& text, int from, int to, float duration);
    // The coin counter's frame in the look of the current background.
    static void ThemeCoinFrame(IDataService* data, eng::Image* frame);
    // The button group 1 to 4 for the bar, the gifts opened so far and the more-coins count.
    static int ChooseButtonCase(float giftPercent, int giftCollectCount, int rewardLevelCount);
    // The gift from a roll in [0, 100] and one in [0, 70]: taps 30 %, extra tubes 30 %, coins 40 %.
    static EndScreenRewardEnum DrawReward(float roll100, float roll70);

    // ---- Screen base and buttons ------------------------------------------------------------------
    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnNextClick();
    void OnMoreCoinClick();
    void OnCollectClick();
    void OnCollectRwdADEnd();
    void GetMoreCoin();
    void CheckEnterOtherLevel();
    // True from the first press of Next until the screen shows again.
    bool Leaving() const { return m_Leaving; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HandlePercentage();
    void HandleButtonCase(bool animate, float delayForGift);
    void OpenCase(int which, bool animate, float delay);
    void PaysCoinsPanel(eng::Sequence& s, float at, int amount);
    void FlyCoins(eng::Vector3 from, float at, eng::Sequence& s);
    void StartCollectPulse();
    // After 0.15 s with touches held: a loaded rewarded advertisement whose reward runs
    // `granted`, or the "hint_noad" toast.
    void RewardedAfterDelay(RewardADType placement, void (EndScreenUIForm::*granted)());
    void GrantGift();
    eng::Task<void> NextRun();
    void Achieve(int type, int amount);

    bool m_Leaving = false;
    int m_Case = 3;
    int m_CoinsShown = 0;
};
