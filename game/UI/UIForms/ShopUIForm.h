#pragma once
// The shop: tube skins, backgrounds and palettes on three tabbed pages. On the two item pages
// a bottom button buys a random locked item for coins, at a price that rises with every item
// owned, and shows it on the claim screen; a second one pays free coins for a rewarded ad and
// then cools down. A fade screen from the template "UI/ShopUIForm" on the layer "UI", closed
// without being destroyed, so the page shown survives from one opening to the next. The back
// key and Back close it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ScrollView/BackgroundsSVCtrl.h"
#include "game/ScrollView/PipeSkinsSVCtrl.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class PaletteSVCtrl;

enum class ShopPageEnum : int { PipeSkins = 0, Backgrounds = 1, Palette = 3 };

class ShopUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr float TabSeconds = 0.2f;
    static constexpr float ChosenTabScale = 1.2f;
    static constexpr float PulseSeconds = 1.5f;
    static constexpr float CoinCountSeconds = 1.0f;
    static constexpr float CoinCountDelay = 0.8f;
    static constexpr int FreeCoinBurst = 25;

    ShopPageEnum CurrentPage = ShopPageEnum::PipeSkins;

    eng::Handle<eng::Button> Back;
    eng::Handle<eng::Text> CoinAmount;
    eng::Handle<eng::Transform> Coins;
    eng::Handle<eng::Image> backButtonImage;
    eng::Handle<eng::Image> coinFrameImage;

    eng::Handle<eng::Button> Btn_PipeSkins, Btn_Backgrounds, paletteBtn;
    eng::Sprite* chosenBtn = nullptr;
    eng::Sprite* unchosenBtn = nullptr;
    eng::Sprite* chosenPipeSkin = nullptr;
    eng::Sprite* unchosenPipeSkin = nullptr;
    eng::Sprite* chosenBackground = nullptr;
    eng::Sprite* unchosenBackground = nullptr;
    eng::Sprite* chosenPalette = nullptr;
    eng::Sprite* unchosenPalette = nullptr;

    eng::Handle<PipeSkinsSVCtrl> PipeSkinsCtrl;
    eng::Handle<BackgroundsSVCtrl> BackgroundsCtrl;
    eng::Handle<PaletteSVCtrl> paletteSvCtrl;

    eng::Handle<eng::CanvasGroup> bottomBtnsCg;
    eng::Handle<eng::Button> RandomBuy;
    eng::Handle<eng::Button> getCoinBtn;
    eng::Handle<eng::Image> getCoinMask;
    eng::Handle<eng::Text> getCoinText;
    int getCoinCD = 900;
    int getCoinNum = 200;
    eng::AnimationCurve getCoinAnimCurve;
    eng::Tween getCoinPop;
    eng::Tween CoinTween;

    // The one-time guide to the special items won from special-level gifts.
    eng::Handle<eng::SceneObject> guidePage, block, backgroundTextBlock, pipeTextBlock;
    eng::Handle<eng::SceneObject> spGuide1, spGuide2;
    eng::Handle<eng::Image> spGuide1Finger, spGuide1Arrow;
    eng::Handle<eng::SceneObject> spBgGuide1Text, spPipeGuide1Text, spBgGuide2Text, spPipeGuide2Text;
    eng::Handle<eng::Button> spGuideBtn;

    int randomPipeSkinPrice() const;
    int randomBackgroundPrice() const;
    // Writing any value restarts the free-coin cool-down.
    void set_cdCounter(float);

    // Adds `change` to the player's coins at once and counts the counter there over 1 s.
    eng::Tween CoinChange(int change);
    void SetBottomButtons(bool isOn);
    // Re-themes the screen from the current background.
    void UpdateUISkin();
    void ShowPage(ShopPageEnum page);
    void OnRandomBuyClick();
    void OnGetCoinClick();
    // The free coins of a watched ad.
    void GetCoinReward();
    // The free-coin button's state from the cool-down: mask, text, enabled.
    void UpdateGetCoin();
    // Step 1 of the guide of backgrounds (`backgrounds`) or tube skins, and its end.
    void StartSpGuide(bool backgrounds);
    void OnSpGuideEnd();
    bool GuideListening(bool backgrounds) const { return m_GuideListening[backgrounds ? 1 : 0]; }

    void OnESCClick() override;
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();
    // "mm:ss" of a wait, rounded up to whole seconds.
    static std::string FormatWait(double seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyPage();
    void StartPulse();
    void StopPulse();
    void Achieve(int type, int amount);
    void SpGuideStep2(bool backgrounds, int page);
    ShopSVCtrl* ListOf(bool backgrounds) const;
    bool m_GuideListening[2] = {false, false};
    eng::SignalConnectionId m_GuideListener[2]{};
};
