#pragma once
// The bonus run's end screen: on the first time-out a card offers one continue of 20 s for a
// rewarded ad (every tube then pays three times); after it, or when the offer is declined, the
// card shows the run's coin total and Close books the finished run and returns to a normal
// level. A fade screen from "UI/BonusLevelEndUIForm"; the back key does nothing. Every button
// makes all three inert first (the entry restores them), so a second tap during an exit can
// neither show another ad, book the run twice nor start two levels.
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class BonusLevelEndUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr int ContinueSeconds = 20;

    eng::Handle<eng::RectTransform> panel;
    eng::Handle<eng::RectTransform> rectTransform;
    eng::Handle<eng::CanvasGroup> case1Cg;
    eng::Handle<eng::Button> continueButton, quitButton1;
    eng::Handle<eng::CanvasGroup> case2Cg;
    eng::Handle<eng::Button> quitButton2;
    eng::Handle<eng::Text> coinTotalNum;

    eng::Sequence fadeInSq;
    eng::Sequence exitSq;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnContinueClick();
    void OnSkipClick();
    void OnCloseClick();
    // The watched ad's continue.
    void Continue();
    bool ButtonsLive() const { return m_Live; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    float RestY() const;
    void SetButtonsLive(bool live);
    void StopFadeIn();
    bool m_Live = false;
};
