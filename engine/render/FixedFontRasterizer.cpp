/*
 * Produces predictable glyphs from the pixel size alone: one advance for every character and a
 * solid box for each one except space and tab.
 */
#include "engine/render/FixedFontRasterizer.h"

namespace eng {

FaceMetrics FixedFontRasterizer::Metrics(int, int pixelSize) {
    // Integer division, yet the two parts always add up to the pixel size: 16 gives 13 and 3.
    float ascent = static_cast<float>(pixelSize - pixelSize / 5);
    float descent = static_cast<float>(pixelSize / 5);
    return {ascent, descent, static_cast<float>(pixelSize)};
}

std::vector<ShapedGlyph> FixedFontRasterizer::Shape(int, int pixelSize, std::u32string_view run) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(run.size());
    // The code point serves as glyph id, which lets Rasterize recognise blanks.
    for (size_t i = 0; i < run.size(); ++i)
        glyphs.push_back({static_cast<uint32_t>(run[i]), static_cast<uint32_t>(i), Advance(pixelSize), 0, 0});
    return glyphs;
}

GlyphBitmap FixedFontRasterizer::Rasterize(int, int pixelSize, uint32_t glyphId) {
    GlyphBitmap g;
    if (glyphId == U' ' || glyphId == U'\t')
        return g;
    // Two less than the advance; with the bearing of 1 this leaves a pixel free on either side.
    g.Width = static_cast<int>(Advance(pixelSize)) - 2;
    g.Height = static_cast<int>(Metrics(0, pixelSize).Ascent);
    if (g.Width <= 0 || g.Height <= 0)
        return {};
    g.BearingX = 1;
    g.BearingY = g.Height;
    g.Alpha.assign(static_cast<size_t>(g.Width) * g.Height, 255);
    return g;
}

} // namespace eng
