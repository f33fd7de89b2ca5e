#pragma once
// Turns UTF-8 text into shaped, wrapped lines and then into glyph quads for the UI's texts.
// Text is laid out left to right in the order given: right-to-left languages come through the
// ArabicShaper first, as the game's localised texts do. Owned by the UI's text system or a test.
//
// Sections: layout records; TextShaper (Layout, measuring, BuildQuads).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/IFontRasterizer.h"

namespace eng {

// A stretch of one line in one face.
struct TextRun {
    int Face = 0;
    uint32_t ByteStart = 0;  // in the laid-out text
    uint32_t ByteLength = 0;
    std::vector<ShapedGlyph> Glyphs;  // Cluster counts codepoints from the run's start
    std::vector<uint32_t> GlyphBytes; // byte index in the text of each glyph's cluster
    float Width = 0;
};

struct TextLine {
    std::vector<TextRun> Runs;
    float Width = 0;  // without trailing spaces
};

struct TextLayout {
    std::vector<TextLine> Lines;
    int PixelSize = 0;
    float Ascent = 0;
    float LineHeight = 0;  // already multiplied by the line spacing
    float Width = 0;       // widest line
    float Height = 0;      // LineHeight per line
};

// One glyph's picture: where it goes (pixels, y down, relative to the text box's top-left)
// and which part of which texture it shows. Mesh modifiers edit these before drawing.
struct GlyphQuad {
    Rect Position;
    Vector2 UVTopLeft;
    Vector2 UVBottomRight;
    TextureId Texture = WhiteTexture;
    uint32_t ByteIndex = 0;
    int Line = 0;
};

class TextShaper {
public:
    static constexpr float NoWrap = std::numeric_limits<float>::infinity();

    explicit TextShaper(IFontRasterizer& fonts) : m_Fonts(fonts), m_Glyphs(fonts) {}

    // Breaks at '\n', and at spaces, zero-width spaces and between CJK characters when a line
    // would pass maxWidth, never before a closing mark ("。", "、", small kana); a Thai run wider
    // than maxWidth breaks between its letter clusters, any other word keeps a line of its own.
    // Right-to-left text (already in display order) fills its lines from the right end.
    TextLayout Layout(std::string_view utf8, int pixelSize, float maxWidth = NoWrap, float lineSpacing = 1.0f);
    float PreferredWidth(std::string_view utf8, int pixelSize) { return Layout(utf8, pixelSize).Width; }
    float PreferredHeight(std::string_view utf8, int pixelSize, float maxWidth = NoWrap, float lineSpacing = 1.0f) {
        return Layout(utf8, pixelSize, maxWidth, lineSpacing).Height;
    }

    // alignX places each line in a box of boxWidth: 0 left, 0.5 centred, 1 right.
    std::vector<GlyphQuad> BuildQuads(const TextLayout& layout, float boxWidth = 0, float alignX = 0);

    IFontRasterizer& Fonts() { return m_Fonts; }
    GlyphCache& Glyphs() { return m_Glyphs; }

    // UTF-8 decoding shared with the shapers: bad bytes read as U+FFFD.
    static std::u32string Decode(std::string_view utf8, std::vector<uint32_t>* byteOffsets = nullptr);
    static std::string Encode(std::u32string_view text);

private:
    IFontRasterizer& m_Fonts;
    GlyphCache m_Glyphs;
};

} // namespace eng
