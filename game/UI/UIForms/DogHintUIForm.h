#pragma once
// The pet's hint during a pet level: a tap on the pet shows how many of the day's three pet
// levels are won (lit bones and the day's bar) and a short hint; Next goes back to the level.
// A fade screen from "UI/DogHintUIForm", destroyed on every close and built anew for the next.
// The back key does nothing on it.
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class DogHintUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // The pet levels won today (0 to 2) for the player's dogLevel.
    static int ProgressFor(int dogLevel);

    eng::Handle<eng::Transform> dogThinking, halo;
    eng::Handle<eng::CanvasGroup> textArea;
    eng::Handle<eng::Text> speakText;
    eng::Handle<eng::Button> nextButton;
    eng::Handle<eng::Transform> slider;
    eng::Handle<eng::Image> sliderFill1;
    eng::Handle<eng::RectTransform> sliderFill2;
    eng::Handle<eng::Image> bone1, bone2, bone3;
    eng::Vector3 sliderOriginPos{0, 0, 0};

    eng::Sequence fadeInAnim, fadeOutAnim;
    eng::Tween haloAnim;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnNextClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ApplyStartState();
};
