#pragma once
// A percentage bar: a bar rect whose width follows the progress, and its percentage text. A
// component of a screen template; the object owns it, its tweens belong to the tweens.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/IProgressBar.h"

class UIProgressBar : public eng::Component, public IProgressBar {
public:
    eng::Handle<eng::RectTransform> bar;
    eng::Handle<eng::Text> txt;

    void SetProgress(float progress) override;
    // Fades the group in or out over 0.2 s.
    eng::Tween Show() override;
    void ShowImmediate() override;
    eng::Tween Hide() override;
    void HideImmediate() override;
    // Animates bar and text to the progress over 0.2 s, from what they show now.
    void ChangeProgress(float progress) override;

    float ProgressShown() const { return progressShown; }
    float MaxWidth() const { return maxWidth; }

protected:
    // Takes the bar's width as its full width: fill in `bar` before the object is built.
    void Awake() override;

private:
    void ShowValue(float progress);
    eng::Tween Fade(float alpha);

    eng::Sequence barSq;
    eng::Tween showTween;
    eng::Handle<eng::CanvasGroup> cg;
    float maxWidth = 0.0f;
    float progressShown = 0.0f;
};
