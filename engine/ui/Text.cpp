/*
 * Turns a string with optional rich-text tags into glyph quads. StripTags removes the tags and
 * records colour spans as byte offsets into the stripped text; a TextShaper lays that text out,
 * and BuildGlyphMesh aligns, truncates and colours the quads. PopulateMesh keeps the last built
 * mesh and rebuilds it when its key differs, so an input that affects the mesh must be part of
 * MeshKey. The sizing queries run the same shaper over the same visible text.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

#include "engine/render/FixedFontRasterizer.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

TextShaper* g_DefaultFont = nullptr;

// Built on first use. The rasterizer is declared before the shaper that takes it, so it is also
// destroyed after it.
TextShaper& FixedFont() {
    static FixedFontRasterizer rasterizer;
    static TextShaper shaper(rasterizer);
    return shaper;
}

std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view Name;
        Color Value;
    };
    static const Named kNames[] = {
        {"red", Color::Red()},     {"green", Color(0, 0.5f, 0, 1)}, {"blue", Color::Blue()},
        {"white", Color::White()}, {"black", Color::Black()},        {"yellow", Color(1, 1, 0, 1)},
        {"orange", Color(1, 0.647f, 0, 1)}, {"grey", Color::Gray()}, {"gray", Color::Gray()},
    };
    for (const Named& n : kNames)
        if (n.Name == name)
            return n.Value;
    return std::nullopt;
}

enum class TagKind { None, ColorOpen, ColorClose, Other };

// Reads a tag at rich[pos] == '<'; returns its kind and length (0 when it is not a tag, and the
// '<' is then an ordinary character).
TagKind ReadTag(std::string_view rich, size_t pos, size_t& length, Color& color) {
    size_t close = rich.find('>', pos);
    if (close == std::string_view::npos)
        return TagKind::None;
    std::string_view body = rich.substr(pos + 1, close - pos - 1);
    // Set before the body is judged, so callers must go by the returned kind and not by the
    // length.
    length = close - pos + 1;
    if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::optional<Color> c = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
        // An unknown colour name makes the whole tag ordinary text, so it is drawn as typed.
        if (!c)
            return TagKind::None;
        color = *c;
        return TagKind::ColorOpen;
    }
    if (body == "/color")
        return TagKind::ColorClose;
    if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/size")
        return TagKind::Other;
    // Digits only: size=20 is dropped from the output without changing the size, while size= or
    // size=1.5 stays as text.
    if (body.starts_with("size=") && body.size() > 5 &&
        body.substr(5).find_first_not_of("0123456789") == std::string_view::npos)
        return TagKind::Other;
    return TagKind::None;
}

// UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts code points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Relies on the anchors being numbered three to a row: 5 gives x = 2 * 0.5 = 1 and y = 1 * 0.5 =
// 0.5, the right end of the middle row.
Vector2 AlignmentOf(TextAnchor anchor) {
    int a = static_cast<int>(anchor);
    // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
    return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

} // namespace

// The pointer is kept, not owned: the shaper must outlive its use here, and null goes back to the
// built-in fixed font.
void Text::SetDefaultFont(TextShaper* font) { g_DefaultFont = font; }
TextShaper& Text::DefaultFont() { return g_DefaultFont ? *g_DefaultFont : FixedFont(); }

// Red tags around the b of "abc" give the output "abc" and a span from 1 to 2, end excluded. A
// closing tag with nothing open is still removed but adds no span.
std::string Text::StripTags(std::string_view rich, std::vector<ColorSpan>* spans) {
    std::string out;
    out.reserve(rich.size());
    std::vector<std::pair<uint32_t, Color>> open;
    for (size_t i = 0; i < rich.size();) {
        if (rich[i] == '<') {
            size_t length = 0;
            Color color;
            TagKind kind = ReadTag(rich, i, length, color);
            if (kind != TagKind::None) {
                if (kind == TagKind::ColorOpen) {
                    open.push_back({static_cast<uint32_t>(out.size()), color});
                } else if (kind == TagKind::ColorClose && !open.empty()) {
                    if (spans)
                        spans->push_back({open.back().first, static_cast<uint32_t>(out.size()), open.back().second});
                    open.pop_back();
                }
                i += length;
                continue;
            }
        }
        out.push_back(rich[i]);
        ++i;
    }
    // A colour never closed runs to the end, as a typed-in prefix leaves it.
    while (!open.empty()) {
        if (spans)
            spans->push_back({open.back().first, static_cast<uint32_t>(out.size()), open.back().second});
        open.pop_back();
    }
    return out;
}

// Tags are copied without being counted, and the loop stops only at the next visible character, so
// continuation bytes and tags right after the last shown character are kept. The cut can leave a
// colour open; StripTags then runs it to the end of the text.
std::string Text::RichPrefix(std::string_view rich, size_t visibleCharacters) {
    std::string out;
    size_t shown = 0;
    for (size_t i = 0; i < rich.size();) {
        if (rich[i] == '<') {
            size_t length = 0;
            Color color;
            if (ReadTag(rich, i, length, color) != TagKind::None) {
                out.append(rich.substr(i, length));
                i += length;
                continue;
            }
        }
        if (!IsContinuationByte(rich[i])) {
            if (shown == visibleCharacters)
                break;
            ++shown;
        }
        out.push_back(rich[i]);
        ++i;
    }
    return out;
}

// Counts code points of the stripped text, the same unit RichPrefix counts, so passing this number
// there returns the whole string.
size_t Text::VisibleLength(std::string_view rich) {
    std::string visible = StripTags(rich);
    size_t count = 0;
    for (char c : visible)
        if (!IsContinuationByte(c))
            ++count;
    return count;
}

std::string Text::VisibleText() const { return SupportRichText ? StripTags(m_Text) : m_Text; }

float Text::PreferredWidth() const {
    return ShaperInUse().Layout(VisibleText(), FontSize, TextShaper::NoWrap, LineSpacing).Width;
}

// Measured at FontSize even with BestFit, so it is the height wanted, not the height drawn.
float Text::PreferredHeight() const {
    float wrap = TextShaper::NoWrap;
    if (HorizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = GetRectTransform())
            wrap = rt->GetRect().width;
    return ShaperInUse().Layout(VisibleText(), FontSize, wrap, LineSpacing).Height;
}

int Text::DrawnFontSize() const {
    RectTransform* rt = GetRectTransform();
    if (!BestFit || !rt || FontSize <= 0)
        return FontSize;
    const Rect rect = rt->GetRect();
    const std::string visible = VisibleText();
    TextShaper& shaper = ShaperInUse();
    const float wrap = HorizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : TextShaper::NoWrap;
    auto fits = [&](int size) {
        TextLayout layout = shaper.Layout(visible, size, wrap, LineSpacing);
        return layout.Width <= rect.width + 0.5f && layout.Height <= rect.height + 0.5f;
    };
    if (fits(FontSize))
        return FontSize;
    // The largest size that fits: wrapping makes fitting mostly, not strictly, grow with less size.
    int low = std::max(1, std::min(MinSize, FontSize)), high = FontSize - 1;
    // Example: FontSize 20, MinSize 10 and 14 the largest fit. 14 fits, 17 and 15 do not, and 14
    // is returned. If nothing fits, best keeps this start value, the smallest size allowed.
    int best = low;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

// Uses the same size and wrap as BuildGlyphMesh; lines cut there by Truncate are still included.
TextLayout Text::DrawnLayout() const {
    float wrap = TextShaper::NoWrap;
    if (HorizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = GetRectTransform())
            wrap = rt->GetRect().width;
    return ShaperInUse().Layout(VisibleText(), DrawnFontSize(), wrap, LineSpacing);
}

TextureId Text::MainTexture() const { return WhiteTexture; }

void Text::PopulateMesh(UIMesh& mesh) const {
    RectTransform* rt = GetRectTransform();
    if (!rt || m_Text.empty() || FontSize <= 0)
        return;
    Rect rect = rt->GetRect();
    // The rect is in the key because cached vertices hold positions in it, and the shaper's
    // address because another font gives other quads.
    MeshKey key{m_Text, &ShaperInUse(), FontSize, Alignment, HorizontalOverflow, VerticalOverflow, LineSpacing,
                SupportRichText, rect, GetColor(), BestFit, MinSize};
    if (!m_HasCache || !(key == m_CachedKey)) {
        m_CachedMesh.Clear();
        BuildGlyphMesh(m_CachedMesh, rect);
        m_CachedKey = std::move(key);
        m_HasCache = true;
    }
    mesh.Vertices.insert(mesh.Vertices.end(), m_CachedMesh.Vertices.begin(), m_CachedMesh.Vertices.end());
    // Indices are shifted past what the mesh already holds: 8 earlier vertices plus 4 cached ones
    // give 12 - 4 = 8 as the base.
    uint32_t base = static_cast<uint32_t>(mesh.Vertices.size() - m_CachedMesh.Vertices.size());
    for (uint32_t i : m_CachedMesh.Indices)
        mesh.Indices.push_back(base + i);
    mesh.TriangleTextures.insert(mesh.TriangleTextures.end(), m_CachedMesh.TriangleTextures.begin(),
                                 m_CachedMesh.TriangleTextures.end());
}

void Text::BuildGlyphMesh(UIMesh& mesh, const Rect& rect) const {
    std::vector<ColorSpan> spans;
    std::string visible = SupportRichText ? StripTags(m_Text, &spans) : m_Text;
    TextShaper& shaper = ShaperInUse();
    float wrap = HorizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : TextShaper::NoWrap;
    TextLayout layout = shaper.Layout(visible, DrawnFontSize(), wrap, LineSpacing);
    if (layout.Lines.empty())
        return;

    size_t lineCount = layout.Lines.size();
    // A height of 50 with lines of 20 gives 2.5, cut to 2 lines.
    if (VerticalOverflow == VerticalWrapMode::Truncate && layout.LineHeight > 0) {
        // Only lines that fit whole stay (a tiny tolerance for float sums).
        size_t fits = static_cast<size_t>((rect.height + 0.01f) / layout.LineHeight);
        lineCount = std::min(lineCount, fits);
    }
    if (lineCount == 0)
        return;
    Vector2 align = AlignmentOf(Alignment);
    float textHeight = layout.LineHeight * static_cast<float>(lineCount);
    // Local y grows upward while glyph positions run down from the top. With YMax 100, height 100,
    // text 40 and middle alignment, top is 100 - 60 * 0.5 = 70. The text height counts only the
    // kept lines, so truncated text is aligned by what is drawn.
    float top = rect.YMax() - (rect.height - textHeight) * align.y;

    Color base = GetColor();
    auto colorAt = [&](uint32_t byte) {
        // The innermost span holding the byte wins; its alpha fades with the text's own.
        const ColorSpan* best = nullptr;
        for (const ColorSpan& s : spans)
            if (byte >= s.Begin && byte < s.End && (!best || s.Begin >= best->Begin))
                best = &s;
        return best ? best->Color.WithAlpha(best->Color.a * base.a) : base;
    };
    for (const GlyphQuad& q : shaper.BuildQuads(layout, rect.width, align.x)) {
        // Quads come for the whole layout, so those of truncated lines are dropped here.
        if (q.Line >= static_cast<int>(lineCount))
            continue;
        float x0 = rect.XMin() + q.Position.x, x1 = x0 + q.Position.width;
        float y1 = top - q.Position.y, y0 = y1 - q.Position.height;
        // ByteIndex and the spans both count bytes of the stripped text, so they compare directly.
        Color c = colorAt(q.ByteIndex);
        mesh.AddQuad({{x0, y0}, c, {q.UVTopLeft.x, q.UVBottomRight.y}}, {{x0, y1}, c, q.UVTopLeft},
                     {{x1, y1}, c, {q.UVBottomRight.x, q.UVTopLeft.y}}, {{x1, y0}, c, q.UVBottomRight});
        // One entry for each of the quad's two triangles.
        mesh.TriangleTextures.push_back(q.Texture);
        mesh.TriangleTextures.push_back(q.Texture);
    }
}

} // namespace eng
