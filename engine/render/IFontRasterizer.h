#pragma once
// Fonts as the text code sees them: a fallback chain of faces, shaping of one run of text in one
// face, and glyph bitmaps by glyph id. The window backend implements it over the system's fonts;
// FixedFontRasterizer is the deterministic one for tests. Owned by whoever made it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FaceMetrics {
    float Ascent = 0;   // above the baseline, positive
    float Descent = 0;  // below the baseline, positive
    float LineHeight = 0;
};

// One positioned glyph of a shaped run; advances and offsets in pixels, y up.
struct ShapedGlyph {
    uint32_t GlyphId = 0;
    // Index of the first codepoint of the glyph's cluster within the run.
    uint32_t Cluster = 0;
    float XAdvance = 0;
    float XOffset = 0;
    float YOffset = 0;
};

// A glyph's coverage: Width x Height alpha bytes, placed BearingX right of the pen and with its
// top BearingY above the baseline.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int BearingX = 0;
    int BearingY = 0;
    std::vector<uint8_t> Alpha;
};

class IFontRasterizer {
public:
    virtual ~IFontRasterizer() = default;
    // The face of the chain that has this character (0 is the primary face, used when none has it).
    virtual int FaceFor(char32_t codepoint) = 0;
    virtual FaceMetrics Metrics(int face, int pixelSize) = 0;
    // Shapes a run, in the order given (left to right).
    virtual std::vector<ShapedGlyph> Shape(int face, int pixelSize, std::u32string_view run) = 0;
    virtual GlyphBitmap Rasterize(int face, int pixelSize, uint32_t glyphId) = 0;
    // The file behind a face, for logs and tests ("" when it has none).
    virtual std::string FacePath(int face) const = 0;
};

} // namespace eng
