#pragma once
// The full-screen ad as the player sees it: over everything, its kind, a count-down and a close
// button. Closing a rewarded ad before the count-down ends dismisses it without reward; after it,
// the reward is granted and then the ad dismissed. While it shows the game has lost focus (its
// records are saved) and gets focus back on close; the back key closes it as its close button
// does. One shows at a time: a show presented meanwhile waits for it to close. A stored template
// ("UI/ADShowUIForm") shown outside the screen stack; the screen manager keeps it loaded. ADBannerUIForm is the banner's
// strip of the suggested height at the bottom of the screen.
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"
#include "game/UI/LocalizedText.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IUIService;

class ADShowUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    eng::Handle<LocalizedText> kindText;
    eng::Handle<LocalizedText> hintText;
    eng::Handle<eng::Text> countDownText;
    eng::Handle<eng::Button> btnClose;

    // Registers both templates (once).
    static void EnsureRegistered();
    // Lets the ad library show its full-screen ads here and its banner at the bottom.
    static void InstallPresenter(ConfigUtility::Simulated::AdLibrary& library);
    // Shows `show` (main thread). Without a screen manager the ad runs its watch time unseen and
    // ends watched.
    static void Present(const ConfigUtility::Simulated::FullScreenShow& show);
    // The overlay that shows an ad now, or null.
    static ADShowUIForm* Showing();

    float SecondsLeft() const { return m_SecondsLeft; }
    bool Watched() const { return m_SecondsLeft <= 0.0f; }
    // The close button: ends the ad, watched or not as the count-down stands.
    void Close();
    void OnESCClick() override { Close(); }

protected:
    void Awake() override;
    void Update() override;

private:
    static eng::Task<void> OpenWhenHidden(IUIService* ui, ConfigUtility::Simulated::FullScreenShow show);
    void Begin(const ConfigUtility::Simulated::FullScreenShow& show);
    void ShowTexts();

    ConfigUtility::Simulated::FullScreenShow m_Show;
    float m_SecondsLeft = 0.0f;
    bool m_Open = false;
};

class ADBannerUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    eng::Handle<eng::RectTransform> strip;

    // Shows the strip at `heightPixels` screen pixels (main thread).
    static void ShowStrip(int heightPixels);
    void OnESCClick() override {}
    // The strip appears at once: the screens hold every touch while one fades in, and a banner
    // arrives in the middle of play.
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
};
