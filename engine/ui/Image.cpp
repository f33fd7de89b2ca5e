/*
 * Turns the sprite, the rect and the fill settings into geometry: PopulateMesh picks the ImageMesh
 * routine by image type, and MainTexture gives the texture to draw it with. The methods look the
 * sprite handle up anew and have their own answer for null, so a lost sprite leaves a tinted shape
 * on the white texture.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

} // namespace

TextureId Image::MainTexture() const {
    Sprite* sprite = m_Sprite.Get();
    return sprite ? sprite->Texture : WhiteTexture;
}

Vector2 Image::NativeSize() const {
    Sprite* sprite = m_Sprite.Get();
    if (!sprite)
        return {0, 0};
    // At 200 pixels per unit ppu is 2, so 64 pixels become 32 rect units. A value of zero or less
    // counts as 100.
    float ppu = sprite->PixelsPerUnit > 0 ? sprite->PixelsPerUnit / kReferencePixelsPerUnit : 1.0f;
    return sprite->Size() / ppu;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !m_Sprite.Get())
        return;
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(NativeSize());
}

void Image::PopulateMesh(UIMesh& mesh) const {
    RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Rect rect = rt->GetRect();
    Sprite* sprite = m_Sprite.Get();
    UVRect uv;
    if (sprite)
        uv = {sprite->UVBottomLeft(), sprite->UVTopRight()};
    Color tint = GetColor();
    // Done before the switch, so a fill amount measures the shrunken picture and not the empty
    // margin around it.
    if (sprite && PreserveAspect && Type != ImageType::Sliced)
        rect = ImageMesh::PreserveAspect(rect, sprite->Size(), rt->Pivot());
    switch (Type) {
    case ImageType::Sliced:
        if (sprite) {
            const SpriteBorder& b = sprite->Border;
            // At 200 pixels per unit and a multiplier of 2 this is 4, so a 20-pixel border takes 5
            // rect units.
            float ppu = (sprite->PixelsPerUnit > 0 ? sprite->PixelsPerUnit : kReferencePixelsPerUnit) /
                        kReferencePixelsPerUnit * (PixelsPerUnitMultiplier > 0 ? PixelsPerUnitMultiplier : 1.0f);
            ImageMesh::Sliced(mesh, rect, uv, sprite->Size(), {b.Left, b.Bottom, b.Right, b.Top}, 1.0f / ppu,
                              FillCenter, tint);
            return;
        }
        ImageMesh::Simple(mesh, rect, uv, tint);
        return;
    case ImageType::Filled:
        ImageMesh::Filled(mesh, rect, uv, Method, FillOrigin, m_FillAmount, FillClockwise, tint);
        return;
    case ImageType::Simple:
    default:
        ImageMesh::Simple(mesh, rect, uv, tint);
        return;
    }
}

} // namespace eng
