#pragma once
// A picture in a texture: its rect in texture pixels (x, y of the top-left corner), pivot (0..1
// from the bottom-left), slice borders and pixels per unit. Owned by its SpriteAtlas, or by the
// loader for a sprite made from a single PNG; handles to it go null when its owner goes.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace eng {

// Widths of the fixed edges of a sliced picture, in sprite pixels.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

class Sprite : public Object {
public:
    std::string Name;
    TextureId Texture = WhiteTexture;
    int TextureWidth = 1;
    int TextureHeight = 1;
    Rect PixelRect;
    Vector2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    float PixelsPerUnit = 100.0f;

    Vector2 Size() const { return PixelRect.Size(); }
    // uv of the picture's bottom-left and top-right corners (uv y runs down the texture).
    Vector2 UVBottomLeft() const {
        return {PixelRect.x / TextureWidth, (PixelRect.y + PixelRect.height) / TextureHeight};
    }
    Vector2 UVTopRight() const { return {(PixelRect.x + PixelRect.width) / TextureWidth, PixelRect.y / TextureHeight}; }
    // The same corners as a draw list's rect wants them (top-left, bottom-right).
    Vector2 UVTopLeft() const { return {UVBottomLeft().x, UVTopRight().y}; }
    Vector2 UVBottomRight() const { return {UVTopRight().x, UVBottomLeft().y}; }
};

} // namespace eng
