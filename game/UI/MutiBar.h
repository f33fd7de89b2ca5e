#pragma once
// A reward multiplier bar: an arrow sweeps from side to side and the multiplier under it, x2 at
// the ends up to x5 in the centre, shows beside it. A component of a screen template; the
// object owns it, the arrow tween belongs to the tweens and is rebuilt once killed.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class MutiBar : public eng::Component {
public:
    static constexpr float OffsetX = 415.0f;

    eng::Handle<eng::Transform> arrow;
    eng::Handle<eng::Text> text;

    // Faded in over 0.2 s with the arrow sweeping from the left end.
    eng::Tween Show();
    // The arrow stops; faded out over 0.2 s.
    eng::Tween Hide();
    void HideImmediate();
    void Stop();
    // From the arrow's distance to the centre; each bound is exclusive.
    int GetMultiplier() const;
    static int MultiplierAt(float arrowX);

protected:
    void Awake() override { canvasGroup = GetComponent<eng::CanvasGroup>(); }

private:
    eng::Tween ArrowTween();
    void ArrowToStart();

    eng::Handle<eng::CanvasGroup> canvasGroup;
    eng::Tween arrowTween;
    eng::Tween fadeTween;
};
