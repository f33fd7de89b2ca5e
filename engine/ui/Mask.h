#pragma once
// Clips everything below it to the outline of the graphic on its own object, also when that
// graphic is rotated (liquid stays inside a tilting glass). The outline is the graphic's rect,
// or a convex polygon given in the rect's 0..1 coordinates (a glass's rounded bottom). The
// object owns it; without an enabled graphic beside it nothing is clipped.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Mask : public Component {
public:
    Mask() { AddPartBits(UIPart::Mask); }
    // Whether the mask's own graphic is drawn; it clips either way.
    bool ShowMaskGraphic = true;
    // Convex, in the rect's normalised coordinates ((0,0) bottom-left, (1,1) top-right); empty
    // means the rect itself.
    std::vector<Vector2> Outline;

    Graphic* GetGraphic() const;
    // Whether it clips at all (enabled, with an enabled graphic).
    bool IsMasking() const;
    // The outline in world space.
    std::vector<Vector2> WorldPolygon() const;
};

} // namespace eng
