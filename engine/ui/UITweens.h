#pragma once
// Tween shortcuts for the UI: anchored position (whole or one axis, and its punch), size delta,
// offsets, graphic colour and alpha, image fill, canvas-group alpha, material floats and typing a
// text in. Each tween is bound to what it animates, so it dies quietly with it. Static; the
// tweens belong to TweenManager.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class Text;

class UITweens {
public:
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);
    // Swings the anchored position out by `punch` and back; it ends where it started.
    static Tween PunchAnchorPos(RectTransform* rect, Vector2 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
    static Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
    // The pivot moves with the anchored position kept, so the rect slides around it (a tube
    // shifting the point it tilts about during a pour).
    static Tween Pivot(RectTransform* rect, Vector2 end, float duration);
    static Tween OffsetMin(RectTransform* rect, Vector2 end, float duration);
    static Tween OffsetMax(RectTransform* rect, Vector2 end, float duration);

    // Images, texts and every other graphic.
    static Tween Color(Graphic* graphic, eng::Color end, float duration);
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    static Tween FillAmount(Image* image, float end, float duration);
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    // A named float of a material (a cloth's "_DissloveAmount"); dies with the material.
    static Tween Float(const std::shared_ptr<Material>& material, std::string property, float end, float duration);

    // Types `end` into the text character by character over `duration`, at an even pace (the
    // ease is Linear unless changed). With richText, tags appear whole and keep their colours
    // while typing.
    static Tween TypeText(Text* text, std::string end, float duration, bool richText = true);
};

} // namespace eng
