#pragma once
// A picture in a rect: a sprite drawn simple, nine-sliced or filled (bars and radial fills), or
// a plain colour when it has no sprite. A component on an object with a RectTransform; the
// object owns it; the sprite belongs to its atlas (the handle goes null when the atlas goes).
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace eng {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };

class Image : public Graphic {
public:
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;
    // Sliced: draw the centre part too.
    bool FillCenter = true;
    FillMethod Method = FillMethod::Radial360;
    // The origin enum of the fill method, as an int (OriginHorizontal, Origin360, ...).
    int FillOrigin = 0;
    bool FillClockwise = true;
    // Scales the sliced borders' size in the rect (2 halves them).
    float PixelsPerUnitMultiplier = 1.0f;

    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_Sprite = sprite; }
    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { m_FillAmount = Mathf::Clamp01(amount); }

    // The sprite's size in rect units (pixels at 100 pixels per unit).
    Vector2 NativeSize() const;
    // Point anchors (max = min) and a size delta of the sprite's native size; nothing without a sprite.
    void SetNativeSize();

    TextureId MainTexture() const override;

protected:
    void PopulateMesh(UIMesh& mesh) const override;

private:
    Handle<Sprite> m_Sprite;
    float m_FillAmount = 1.0f;
};

} // namespace eng
