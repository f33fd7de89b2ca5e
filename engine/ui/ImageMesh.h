#pragma once
// The geometry of an image's picture in its rect: simple, nine-sliced and filled (bars and
// radial fills). Pure functions of the layout, so the Image component and its tests share them.
#include "engine/core/Rect.h"
#include "engine/ui/UIMesh.h"

namespace eng {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// Fill origins, numbered per method as the fillOrigin field stores them.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Widths of a sliced picture's fixed edges, in sprite pixels.
struct SliceBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

// Where the picture's corners sit in the texture: uv at the picture's bottom-left and top-right.
struct UVRect {
    Vector2 Min{0, 0};
    Vector2 Max{1, 1};
    Vector2 At(Vector2 t) const { return {Mathf::LerpUnclamped(Min.x, Max.x, t.x), Mathf::LerpUnclamped(Min.y, Max.y, t.y)}; }
};

class ImageMesh {
public:
    static void Simple(UIMesh& mesh, const Rect& rect, const UVRect& uv, Color tint);

    // Nine quads: corners keep their size, edges stretch one way, the centre both (and is left
    // out when fillCenter is false). `unitsPerPixel` turns sprite pixels into rect units. When
    // the rect is smaller than the two borders of an axis, both shrink in proportion.
    static void Sliced(UIMesh& mesh, const Rect& rect, const UVRect& uv, Vector2 spritePixels, SliceBorder border,
                       float unitsPerPixel, bool fillCenter, Color tint);

    // The part of the picture that `amount` (0..1) uncovers; `origin` is the method's origin
    // enum as an int. Radial fills sweep around the rect's centre (360), the middle of the
    // origin edge (180) or the origin corner (90). Nothing at amount 0; the whole rect at 1.
    static void Filled(UIMesh& mesh, const Rect& rect, const UVRect& uv, FillMethod method, int origin, float amount,
                       bool clockwise, Color tint);

    // The largest rect of the picture's aspect inside `rect`, placed by the pivot (0..1).
    static Rect PreserveAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot);
};

} // namespace eng
