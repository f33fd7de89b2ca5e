/*
 * Swings an arrow between -OffsetX and OffsetX and turns its distance from the centre into a
 * multiplier from 2 to 5, shown on the label. One arrow tween is built when first needed and then
 * reused: Show restarts it and Stop pauses it. Hide leaves the arrow where it stopped, so
 * GetMultiplier still reads that place; HideImmediate sends it back to the left end.
 */
#include "game/UI/MutiBar.h"

#include <cmath>

#include "engine/core/StringFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

// With OffsetX = 350 the bounds are 250, 150 and 50: x = -200 gives 3, and exactly 150 gives 4, as
// the comparisons are strict.
int MutiBar::MultiplierAt(float arrowX) {
    const float x = std::fabs(arrowX);
    if (x > OffsetX * 5 / 7)
        return 2;
    if (x > OffsetX * 3 / 7)
        return 3;
    if (x > OffsetX / 7)
        return 4;
    return 5;
}

int MutiBar::GetMultiplier() const {
    const eng::Transform* a = arrow.Get();
    // Without an arrow the position counts as 0, the centre, which gives 5.
    return MultiplierAt(a ? a->LocalPosition().x : 0.0f);
}

void MutiBar::ArrowToStart() {
    if (eng::Transform* a = arrow.Get()) {
        eng::Vector3 p = a->LocalPosition();
        a->SetLocalPosition({-OffsetX, p.y, p.z});
    }
}

eng::Tween MutiBar::ArrowTween() {
    if (arrowTween.IsAlive())
        return arrowTween;
    eng::Transform* a = arrow.Get();
    if (!a)
        return {};
    // It starts from the left end: the start value is taken when the tween first runs.
    ArrowToStart();
    eng::Handle<eng::Text> label = text;
    eng::Handle<MutiBar> self(this);
    arrowTween = eng::TransformTweens::LocalMoveX(a, OffsetX, 1.0f)
                     .SetEase(eng::Ease::InOutCubic)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .SetAutoKill(false)
                     .OnUpdate([self, label] {
                         MutiBar* bar = self.Get();
                         if (eng::Text* t = label.Get(); bar && t)
                             t->SetText(eng::Format("x{0}", bar->GetMultiplier()));
                     });
    // Left paused because Stop also comes through here, and building the tween must not set the
    // arrow moving.
    arrowTween.Pause();
    return arrowTween;
}

eng::Tween MutiBar::Show() {
    if (eng::CanvasGroup* cg = canvasGroup.Get())
        cg->Alpha = 0.0f;
    ArrowToStart();
    if (eng::Tween t = ArrowTween())
        t.Restart();
    // Ends a fade still running from Hide, which would otherwise work against this one.
    fadeTween.Kill(false);
    if (eng::CanvasGroup* cg = canvasGroup.Get())
        fadeTween = eng::UITweens::Fade(cg, 1.0f, 0.2f);
    return fadeTween;
}

eng::Tween MutiBar::Hide() {
    Stop();
    fadeTween.Kill(false);
    if (eng::CanvasGroup* cg = canvasGroup.Get())
        fadeTween = eng::UITweens::Fade(cg, 0.0f, 0.2f);
    return fadeTween;
}

void MutiBar::HideImmediate() {
    // The tween is paused before the arrow is placed, so it cannot move it away again.
    Stop();
    ArrowToStart();
    if (eng::CanvasGroup* cg = canvasGroup.Get())
        cg->Alpha = 0.0f;
}

void MutiBar::Stop() {
    if (eng::Tween t = ArrowTween())
        t.Pause();
}
