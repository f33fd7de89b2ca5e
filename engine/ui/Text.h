#pragma once
// A UTF-8 label in a rect: font, size, colour, one of nine alignments, wrapping or overflow
// across, truncation or overflow down, line spacing, rich colour tags, and its preferred size.
// Glyph quads come from the font's TextShaper and reach mesh modifiers as the text's mesh.
// Right-to-left text arrives already shaped (the game's localisation runs the Arabic shaper).
// A component on an object with a RectTransform; the object owns it; fonts belong to their maker.
//
// Sections: layout settings - content - measuring - rich text helpers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextShaper.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    // ---- Layout settings (read whenever the text is drawn or measured) --------------------
    // Null uses DefaultFont().
    TextShaper* Font = nullptr;
    int FontSize = 14;
    // Kept for the game's reads; the fonts have one weight, so it does not change the glyphs.
    FontStyle Style = FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode VerticalOverflow = VerticalWrapMode::Truncate;
    float LineSpacing = 1.0f;
    // <color=#RRGGBB[AA]> / <color=name> ... </color>, and <b>, <i>, <size=n> (read, not drawn).
    bool SupportRichText = true;
    // Best fit: a text too big for its rect at FontSize is drawn at the largest size, down to
    // MinSize, at which it fits (wrapped when wrapping); below MinSize it stays at MinSize.
    bool BestFit = false;
    int MinSize = 10;

    // ---- Content ---------------------------------------------------------------------------
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // The characters that show: the text without its rich-text tags.
    std::string VisibleText() const;

    // ---- Measuring (in rect units) -----------------------------------------------------------
    // The width of the longest line, unwrapped.
    float PreferredWidth() const;
    // The height of all lines, wrapped at the rect's width when wrapping.
    float PreferredHeight() const;
    // The size the text is drawn at: FontSize, or smaller under best fit.
    int DrawnFontSize() const;
    // The lines as they are drawn in the rect (best fit and wrapping applied), all of them,
    // also those that truncation leaves out.
    TextLayout DrawnLayout() const;

    // The font every text without its own uses. Until one is set it is the fixed-advance font
    // (every character half the size wide), so headless runs measure the same everywhere.
    static void SetDefaultFont(TextShaper* font);
    static TextShaper& DefaultFont();

    // ---- Rich text helpers -------------------------------------------------------------------
    struct ColorSpan {
        uint32_t Begin = 0;  // byte range in the visible text
        uint32_t End = 0;
        eng::Color Color;
    };
    // The visible text of `rich`, with its colour spans (nested spans listed inner last).
    static std::string StripTags(std::string_view rich, std::vector<ColorSpan>* spans = nullptr);
    // The first `visibleCharacters` characters of `rich` with every tag before them kept, so a
    // text typed in letter by letter keeps its colours.
    static std::string RichPrefix(std::string_view rich, size_t visibleCharacters);
    // How many characters show.
    static size_t VisibleLength(std::string_view rich);

    TextureId MainTexture() const override;

protected:
    void PopulateMesh(UIMesh& mesh) const override;

private:
    TextShaper& ShaperInUse() const { return Font ? *Font : DefaultFont(); }
    void BuildGlyphMesh(UIMesh& mesh, const Rect& rect) const;

    // Everything the glyph mesh depends on; shaping is redone only when one of these changes.
    struct MeshKey {
        std::string Text;
        const TextShaper* Font = nullptr;
        int FontSize = 0;
        TextAnchor Alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode Horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode Vertical = VerticalWrapMode::Truncate;
        float LineSpacing = 1;
        bool Rich = true;
        Rect Box;
        eng::Color Tint;
        bool BestFit = false;
        int MinSize = 0;
        bool operator==(const MeshKey&) const = default;
    };
    std::string m_Text;
    mutable MeshKey m_CachedKey;
    mutable UIMesh m_CachedMesh;
    mutable bool m_HasCache = false;
};

} // namespace eng
