#pragma once
// Sizes its own rect to the min or preferred size of what is on it (a layout group's children,
// a text), per axis; used for list content that grows with its items. A component.
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

class RectTransform;

enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
};

} // namespace eng
