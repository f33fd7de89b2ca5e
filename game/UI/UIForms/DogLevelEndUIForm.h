#pragma once
// The win screen of a pet level. After the day's first or second pet level it pays 20 or 25
// coins, flies that level's bone into the pet's bowl, fills the day's bar a third further and
// hints at the next level; its Next starts that level. After the third the bar completes and
// flies off, the page slides out and the pet says thanks; Continue opens a gift box that pays
// 50, 100 or 200 coins, a double-reward button pays the gift once more after a rewarded ad,
// and Next goes back to the normal board. A fade screen from "UI/DogLevelEndUIForm", kept
// between showings: every showing first puts back all that the last one hid, moved or set
// going. The back key does nothing on it.
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/Manager/AudioClipEnum.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IDataService;
class IAudioService;
class ILocalizationService;
class IADService;
class IGameService;
class IAchievementService;
class IDogService;
class IExperimentService;

class DogLevelEndUIForm : public Vortan::UI::Panels::FadeUIPanel,
                          public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    // ---- Rules ------------------------------------------------------------------------------
    // The coins of the level won at `position` of the day (1 to 3): 20, 25, 30.
    static int LevelCoins(int position);
    // The bar's fill and width when the screen opens and after its entry.
    static float FillAtOpen(int position);
    static float FillAfter(int position);
    static float WidthAtOpen(int position);
    static float WidthAfter(int position);
    // The gift drawn from r1 in [0, 100] and r2 in [0, 30]: 0 under 70, else 1 under 20, else 2.
    static int GiftIndexFor(float r1, float r2);
    static int GiftCoins(int giftIndex);
    // The position of the level just won, from the pet service or, without one, from dogLevel.
    static int PositionOf(int dogLevel);

    // ---- Template parts ---------------------------------------------------------------------
    eng::Handle<eng::Transform> coinBarPos;
    eng::Handle<eng::Text> coinBarNum;
    eng::Handle<eng::Image> coinFrameImage;

    eng::Handle<eng::CanvasGroup> case1Cg;
    eng::Handle<eng::Transform> case1_rewardArea;
    eng::Handle<eng::Text> case1_rewardCoinNum;
    eng::Handle<eng::Button> case1_nextBtn;
    eng::Handle<eng::Transform> case1_bubble1, case1_bubble2;
    eng::Handle<eng::CanvasGroup> case1_hint;
    eng::Handle<eng::Text> case1_hintText;

    eng::Handle<eng::Transform> slider;
    eng::Handle<eng::Image> sliderFill1;
    eng::Handle<eng::RectTransform> sliderFill2;
    eng::Handle<eng::CanvasGroup> dottedLine1, dottedLine2;
    eng::Handle<eng::ParticleSystem> uiParticle;
    eng::Vector3 sliderOriginPos{0, 0, 0};

    eng::Handle<eng::Transform> bone1, bone2, bone3;
    eng::Handle<eng::Transform> bone1Target, bone2Target, bone3Target;
    eng::Handle<eng::Transform> boneParent;

    eng::Handle<eng::CanvasGroup> case2Cg;
    eng::Handle<eng::Transform> case2_rewardArea;
    eng::Handle<eng::Text> case2_rewardCoinNum;
    eng::Handle<eng::Button> case2_continueBtn;
    eng::Handle<eng::Animator> case2_dogAnimator;
    eng::Handle<eng::Transform> case2_halo;
    eng::Handle<eng::CanvasGroup> case2_textAreaCg;
    eng::Handle<eng::Text> case2_dogText;

    eng::Handle<eng::CanvasGroup> giftPageCg;
    eng::Handle<eng::Transform> giftHalo1, giftHalo2;
    eng::Handle<eng::Transform> giftBox, giftBottom, giftTop;
    eng::Handle<eng::Button> giftCollectBtn;
    eng::Handle<eng::Transform> rewardCoins, rewardTap, rewardAddPipe;
    eng::Handle<eng::Button> giftNextBtn, giftDoubleRewardBtn;
    eng::Handle<eng::Text> rewardCoinNum;
    eng::Handle<eng::ParticleSystem> streamers;
    eng::Handle<eng::CanvasGroup> giftText;
    eng::AnimationCurve doubleBtnCurve = eng::AnimationCurve({{0.0f, 0.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});

    // ---- State ------------------------------------------------------------------------------
    int currentLevel = 1;
    int coinRewardNum = 0;
    int giftIndex = 0;
    int giftRewardCoinNum = 0;
    bool isDoubleReward = false;
    eng::Sequence endScreenAnimSq;
    eng::Tween haloAnim1, haloAnim2;
    eng::Sequence giftPopAnim;
    eng::Tween doubleRewardBtnAnim;

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IGameService* gameService = nullptr;
    IAchievementService* achievementService = nullptr;
    IDogService* dogService = nullptr;
    IExperimentService* experimentService = nullptr;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override;
    void OnNextBtnClicked();
    void OnContinueBtnClicked();
    void OnCollectBtnClicked();
    void OnDoubleRewardBtnClicked();
    // The rewarded ad's success: the gift once more.
    void DoubleReward();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FindServices();
    void Restore();
    void StopAll();
    void BuildEntry12(eng::Sequence& s);
    void BuildEntry3(eng::Sequence& s);
    void FlyBone(eng::Sequence& s, float at, int position);
    void BlinkDottedLine(eng::Sequence& s, float at, eng::CanvasGroup* line);
    void FlyCoins(eng::Sequence& s, float at, eng::Transform* from, int count);
    // Pays `amount` into the record now and counts the coin bar up from `shown` at `at`.
    void CountCoinsIn(eng::Sequence& s, float at, int shown, int amount);
    void StartGiftWaiting();
    void StartDoublePulse();
    void StopDoublePulse();
    void PlayGiftReward();
    void Play(AudioClipEnum clip, float pitch = 1.0f);
    int RecordCoins() const;

    eng::Sequence m_Flow;    // Next, Continue and the gift's own sequences
    eng::Sequence m_Reward;  // the double's sequence
    eng::Vector3 m_NextRest{0, 0, 0};
    eng::Vector3 m_BoneRest[3];
    eng::Handle<eng::Transform> m_BoneHome[3];
    eng::Vector3 m_GiftTopRest{0, 0, 0}, m_GiftTextRest{0, 0, 0};
    bool m_Leaving = false;
};
