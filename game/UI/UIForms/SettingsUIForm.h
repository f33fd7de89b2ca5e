#pragma once
// The settings hub, reached from the game screen's settings button: the version and coins, the
// sound, vibration and completion-effect switches, and the ways to the shop, the achievements,
// the languages, a feedback mail, sharing the game, the privacy page, the banner safe area and
// the vibration test. Mail, privacy and share wait 0.15 s with every touch held first. A fade
// screen from the template "UI/SettingsUIForm"; the screen manager owns it.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IDataService;
class IGameService;
class ILocalizationService;

class SettingsUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr float OutsideDelay = 0.15f;
    static constexpr const char* MailSubject = "Feedback - Zembra";
    // The two addresses copied on the feedback mail (configuration).
    static inline std::vector<std::string> MailCcs{"support-team@example.com", "studio@example.com"};

    eng::Handle<eng::Button> Back, Shop, Achievement, Mail, Language, Share, PrivacyPolicy, MoreCoin, MoreCoin_Back,
        vibrateCtrlButton, bannerSafeUIButton;
    eng::Handle<eng::Text> Version, CoinNumText;
    eng::Handle<eng::Image> backButtonImage, coinFrameImage, soundSliderFrame, soundSliderFill, vibrationSliderFrame,
        vibrationSliderFill, effectSliderFrame, effectSliderFill;

    IDataService* dataService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IGameService* gameService = nullptr;

    void OnBackClicked();
    void OpenShop();
    void OpenAchievement();
    void OnLanguageClick();
    void OnMailClick();
    void OnPrivacyPolicyClick();
    void OnShareClick();
    void OpenVibrateCtrl();
    void OpenBannerSafeArea();

    // "sharetext", a blank and the store page.
    std::string ShareText() const;

    void OnESCClick() override { OnBackClicked(); }
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCoins();
    void Outside(std::function<void()> action);
};
