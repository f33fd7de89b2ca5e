/*
 * Turns a progress fraction into a bar width and a percentage text, either at once or through
 * tweens. Awake measures the full width that both paths scale. ShowValue records the figure on
 * display, which is where the next animation starts.
 */
#include "game/UI/UIProgressBar.h"

#include "engine/core/StringFormat.h"
#include "engine/ui/UITweens.h"

void UIProgressBar::Awake() {
    cg = GetComponent<eng::CanvasGroup>();
    if (eng::RectTransform* b = bar.Get())
        maxWidth = b->SizeDelta().x;
}

void UIProgressBar::ShowValue(float progress) {
    progressShown = progress;
    if (eng::Text* t = txt.Get())
        t->SetText(eng::Format("{0:N0}%", progress * 100.0f));
}

// With a full width of 400, 0.25 gives a bar of 100 and the text "25%". The fraction is not
// clamped.
void UIProgressBar::SetProgress(float progress) {
    ShowValue(progress);
    if (eng::RectTransform* b = bar.Get())
        b->SetSizeDelta({maxWidth * progress, 0.0f});
}

// The old animation is stopped where it is, without jumping to its end, so the new one carries on
// from the value shown. Without a bar the text does not change either.
void UIProgressBar::ChangeProgress(float progress) {
    barSq.Kill(false);
    eng::RectTransform* b = bar.Get();
    if (!b)
        return;
    eng::Tween value = eng::Tween::To(
        eng::Handle<eng::Object>(this), [this] { return progressShown; },
        [this](float shown) { ShowValue(shown); }, progress, 0.2f);
    // Join runs the text tween alongside the width tween, so both take the same 0.2 s.
    barSq = eng::Sequence::Create()
                .Append(eng::UITweens::SizeDelta(b, {maxWidth * progress, 0.0f}, 0.2f))
                .Join(value);
}

// Without a canvas group no new fade starts, and the caller gets the previous, already killed
// tween.
eng::Tween UIProgressBar::Fade(float alpha) {
    showTween.Kill(false);
    if (eng::CanvasGroup* group = cg.Get())
        showTween = eng::UITweens::Fade(group, alpha, 0.2f);
    return showTween;
}

eng::Tween UIProgressBar::Show() { return Fade(1.0f); }
eng::Tween UIProgressBar::Hide() { return Fade(0.0f); }

void UIProgressBar::ShowImmediate() {
    // A fade still running would overwrite the alpha set here.
    showTween.Kill(false);
    if (eng::CanvasGroup* group = cg.Get())
        group->Alpha = 1.0f;
}

void UIProgressBar::HideImmediate() {
    showTween.Kill(false);
    if (eng::CanvasGroup* group = cg.Get())
        group->Alpha = 0.0f;
}
