#pragma once
// Sets its canvas's scale factor so that a layout made for a reference resolution fits the
// screen: match width or height (blended on a log scale), expand (all of it shows) or shrink
// (it fills the screen). A component next to a root Canvas; the object owns it.
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
public:
    CanvasScaleMode UiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 ReferenceResolution{1080, 1920};
    ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a geometric blend.
    float MatchWidthOrHeight = 0.0f;
    // The factor in constant pixel size mode.
    float ScaleFactor = 1.0f;
    float ReferencePixelsPerUnit = 100.0f;

    static float ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
    // The factor for the current screen and settings.
    float ComputeScaleFactor() const;
    // Applies it to the canvas now (it also happens every frame and when enabled).
    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnDisable() override;
};

} // namespace eng
