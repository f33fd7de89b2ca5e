#pragma once
// The win screens of the special and challenge levels, one look: the coin counter at the top
// right, the lace, crown and title, the won coins that fly into the counter, the gift (or the
// palette colour) over its two turning halos, and the bottom cases. SpecialLevelEndFrame holds
// what both share; SpecialLevelEndUIForm adds the gift bar, its gifts and the extra reward. Fade
// screens from "UI/SpecialLevelEndUIForm" and "UI/ChallengeLevelEndUIForm", built by one
// builder; the back key does nothing on either, and every button acts once per showing.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/EndScreen/GiftCtrl.h"
#include "game/Service/RewardADType.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class LocalizedText;
class IDataService;
class IAudioService;
class ILocalizationService;
class IADService;
class IGameService;
class IAchievementService;

enum class SpecialGiftRewardEnum : int { NoRewards = 0, Background = 1, PipeSkin = 2, Coin = 3, AddPipe = 4, Tap = 5 };

enum class SpecialLevelEndButtonsType : int { None = 0, Next = 1, NextAndReward = 2, NextAndCollect = 3, Collect = 4 };

class SpecialLevelEndFrame : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr int FlyingCoins = 20;
    static constexpr int ReplayCoins = 100;
    static constexpr const char* FadeInId = "SpecialLevelEndUIFormFadeIn";

    // Effects: stars twinkling over the screen, drifting blue points, a meteor now and then.
    eng::Handle<eng::ParticleSystem> starsParticle, bluePointParticle, meteorParticle;
    // Top bar.
    eng::Handle<eng::Image> rightTopCoinFrame;
    eng::Handle<eng::Text> rightTopCoinNumText;
    eng::Handle<eng::Transform> rightTopCoinIcon;
    eng::Handle<eng::Button> leftTopMenuBtn;
    eng::Handle<eng::Transform> topLace, topCrown;
    eng::Handle<LocalizedText> topTitle;
    eng::Vector3 topCrownOriginPos{0, 0, 0};
    // The gift (or the palette colour) and its halos.
    eng::Handle<eng::Transform> gift;
    eng::Handle<eng::Transform> giftHalo1, giftHalo2;
    // The won coins.
    eng::Handle<eng::Transform> levelEndCoins;
    eng::Handle<eng::Text> levelEndCoinNumText;
    int levelEndCoinNum = 0;
    // The bottom cases.
    eng::Handle<eng::Transform> bottomButtons;
    eng::Handle<eng::CanvasGroup> bottomCase1Cg, bottomCase2Cg, bottomCase3Cg, bottomCase4Cg;
    eng::Handle<eng::Button> bottomCase1NextButton, bottomCase2NextButton, bottomCase2RewardButton;
    eng::Handle<eng::Button> bottomCase3NextButton, bottomCase3CollectButton, bottomCase4CollectButton;

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IGameService* gameService = nullptr;
    IAchievementService* achievementService = nullptr;

    eng::Sequence entrySq;

    // The coins of a win: 100 for a replay, else 40 to 50.
    static int LevelEndCoins(bool replay);
    // A number that counts from `from` to `to` on `text`, cut to whole numbers, `add` after.
    static eng::Tween DoCountText(eng::Text* text, float from, float to, float duration, const std::string& add);

    void SetBottomButtonsCg(SpecialLevelEndButtonsType type);
    SpecialLevelEndButtonsType BottomCase() const { return m_Case; }
    void StopAllTweens();
    void StartTopTitlePop();
    void StartTopCrownFlow();
    void StartGiftHalos();
    void OnESCClick() override {}
    void OnNextClick();
    bool Leaving() const { return m_Leaving; }

protected:
    void Awake() override;
    // What both screens do at each showing before their entry.
    void InitFrame();
    void PlayEffects();
    // The steps both entries share up to 1.3 s: crown and lace, the coins counted and flown.
    void EntryHead(eng::Sequence& s);
    virtual void BindButtons();
    SpecialLevelEndButtonsType m_Case = SpecialLevelEndButtonsType::None;
    bool m_Leaving = false;
};

class SpecialLevelEndUIForm : public SpecialLevelEndFrame {
public:
    static constexpr int ExtraAddPipes = 2;

    // Sparks rising from the gift while its bar fills; a burst when it opens.
    eng::Handle<eng::ParticleSystem> questionMarkParticle, giftParticle;
    eng::Handle<GiftCtrl> giftCtrl;
    eng::Handle<eng::Transform> giftPercentage;
    eng::Handle<eng::Text> giftPercentageText;
    eng::Handle<eng::SceneObject> giftClose, giftOpen;
    eng::Handle<eng::Animator> giftOpenAnimator;
    eng::Handle<eng::Transform> reward;
    eng::Handle<eng::CanvasGroup> rewardCg;
    eng::Handle<eng::CanvasGroup> rewardBackground, rewardPipeSkin, rewardCoins, rewardAddPipe, rewardTap;
    eng::Handle<eng::Image> rewardBackgroundImage, rewardPipeSkinImage;
    eng::Handle<eng::Text> rewardCoinsNumText, rewardAddPipeNumText, rewardTapNumText;
    eng::Handle<eng::CanvasGroup> menuGuidePage;
    float giftTargetPercentage = 0;
    bool isCollectGift = false;

    // The gift of the `count`-th collection (from 0) and its number.
    static SpecialGiftRewardEnum RewardFor(int count, int& rewardNum);
    // The bar's target after `p` first clears since the last gift, `roll` in [-0.03, 0.03].
    static float GiftTarget(int p, int giftsCollected, float roll);
    // The bottom case for a target, the gifts collected and the roll r (0 to 99); moves the
    // count of screens in a row without the extra reward.
    static SpecialLevelEndButtonsType ChooseCase(float target, int giftsCollected, int r, int& adRewardGuaranteed);

    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override;
    void Init();
    void SetGiftTargetPercentage();
    void SetLevelEndCoinNum();
    void SetBottomButtons();
    void CheckGiftThenSetStatus();
    SpecialGiftRewardEnum GetRewardType(int& rewardNum);
    void SetRewardCg(SpecialGiftRewardEnum kind);
    void SetRewardImageOrText(SpecialGiftRewardEnum kind, int rewardNum);
    void OnFreeGiftClick();
    void CollectFreeGift();
    void OnCollectClick();
    void ShowGiftCollectAnim();
    void OnMenuClick();

    static void RegisterTemplate();

protected:
    void BindButtons() override;

private:
    bool Replay() const;
    // A rewarded placement after 0.15 s with input held; one request at a time.
    void AskReward(RewardADType placement, void (SpecialLevelEndUIForm::*granted)());
    bool m_Asking = false;
    double m_AskedAt = -1;
    bool m_FreeGiftTaken = false;
};
