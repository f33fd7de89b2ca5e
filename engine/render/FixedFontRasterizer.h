#pragma once
// The deterministic font for headless tests: one face, every character (space included) half
// the pixel size wide, drawn as a solid box; no files, no system fonts, the same on every machine.
#include "engine/render/IFontRasterizer.h"

namespace eng {

class FixedFontRasterizer : public IFontRasterizer {
public:
    static float Advance(int pixelSize) { return static_cast<float>(pixelSize / 2); }

    int FaceFor(char32_t) override { return 0; }
    FaceMetrics Metrics(int face, int pixelSize) override;
    std::vector<ShapedGlyph> Shape(int face, int pixelSize, std::u32string_view run) override;
    GlyphBitmap Rasterize(int face, int pixelSize, uint32_t glyphId) override;
    std::string FacePath(int) const override { return ""; }
};

} // namespace eng
