#pragma once
// Clips everything below it to its own rect (turned with it when rotated); it needs no graphic
// and draws nothing. A component on an object with a RectTransform; the object owns it.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UIParts.h"
#include "engine/core/Vector2.h"

namespace eng {

class RectMask2D : public Component {
public:
    RectMask2D() { AddPartBits(UIPart::RectMask2D); }
    std::vector<Vector2> WorldPolygon() const;
};

} // namespace eng
