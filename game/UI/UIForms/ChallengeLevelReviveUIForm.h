#pragma once
// The challenge level's offer once one of its clocks has run out (after the time-out banner):
// Continue adds 20 seconds to each clock for a rewarded ad, as often as the player likes; Quit
// leaves for the normal levels. Both clocks stay paused while it shows. The panel drops in from
// above and leaves below. Either button makes both inert at its first press, so a paid Continue
// cannot be quit during its slide nor ask a second ad, and a Quit cannot be continued; a "no
// video" toast gives them back, and so does an ad closed unpaid (a second after the game has its
// focus back with no reward come). The back key does nothing. A fade screen
// from the template "UI/ChallengeLevelReviveUIForm"; the screen manager keeps it loaded.
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IADService;
class IGameService;
class ILocalizationService;

namespace UI::UIForms {

class ChallengeLevelReviveUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr const char* FadeInId = "ChallengeLevelEndUIFadeIn";
    static constexpr int ContinueSeconds = 20;

    eng::Handle<eng::RectTransform> panel;
    eng::Handle<eng::RectTransform> rectTransform;
    eng::Handle<eng::Button> continueButton, quitButton1;

    IGameService* gameService = nullptr;
    IADService* adService = nullptr;
    ILocalizationService* localizationService = nullptr;

    // Just above the screen; the panel leaves at its mirror just below.
    eng::Vector3 PanelOriginLocalPos() const;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnContinueClicked();
    void OnQuitClicked();
    // The watched ad's reward: 20 more seconds on each clock, then back to the same board.
    void ContinueGame();
    bool ButtonsLive() const { return m_Live; }

    static void RegisterTemplate();

    // How long after an ad has closed its reward may still come before the offer takes taps again.
    static constexpr float RewardWait = 1.0f;

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SetButtonsLive(bool live);
    void StopPulse();
    bool m_Live = false;
    // A Continue or Quit has started the screen's exit.
    bool m_Leaving = false;
    // Continue's ad is out: its reward, or its close without one, is awaited.
    bool m_AdOut = false;
    eng::Sequence m_RewardWait;
    eng::Sequence m_Exit;
};

} // namespace UI::UIForms
