#pragma once
// The bonus run's announcement, over the run that already started beneath it: two tubes and
// six coins float in, then Continue goes into the run and Skip (or the back key) returns to a
// normal level. A fade screen from "UI/BonusLevelHintUIForm" that plays its own entry; the
// screen manager owns it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class BonusLevelHintUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    static constexpr float ExitSeconds = 0.9f;

    eng::Handle<eng::Text> title;
    eng::Handle<eng::Image> icon;
    eng::Handle<eng::CanvasGroup> pipeCg;
    eng::Handle<eng::Image> pipe1, pipe2;
    eng::Handle<eng::CanvasGroup> coinCg;
    std::vector<eng::Handle<eng::Image>> coins;  // coin1 to coin6
    eng::Handle<eng::Text> description;
    eng::Handle<eng::Button> skipButton, continueButton;
    eng::Handle<eng::Text> skipButtonText;

    eng::Sequence entrySq;

    void OnESCClick() override { OnSkipClick(); }
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnContinueClick();
    void OnSkipClick();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void Leave(bool skip);
    bool m_Leaving = false;
};
