#include "engine/render/TextShaper.h"

#include <algorithm>

namespace eng {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that may start or end a line anywhere (ideographs, kana, full-width forms).
bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

struct Word {
    size_t Begin, End;   // codepoint range, trailing spaces included
    size_t TextEnd;      // where the trailing spaces start
};

} // namespace

std::u32string TextShaper::Decode(std::string_view s, std::vector<uint32_t>* offsets) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        size_t used = 1;
        if (len == 1) {
            cp = c;
        } else if (len > 1 && i + len <= s.size()) {
            cp = c & (0x7F >> len);
            bool ok = true;
            for (int k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80) { ok = false; break; }
                cp = (cp << 6) | (cc & 0x3F);
            }
            if (ok && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) used = len;
            else cp = 0xFFFD;
        }
        if (offsets) offsets->push_back(static_cast<uint32_t>(i));
        out.push_back(cp);
        i += used;
    }
    if (offsets) offsets->push_back(static_cast<uint32_t>(s.size()));
    return out;
}

std::string TextShaper::Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) { out += static_cast<char>(0xC0 | (c >> 6)); out += static_cast<char>(0x80 | (c & 0x3F)); }
        else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TextLayout TextShaper::Layout(std::string_view utf8, int pixelSize, float maxWidth, float lineSpacing) {
    TextLayout layout;
    layout.PixelSize = pixelSize;
    FaceMetrics primary = m_Fonts.Metrics(0, pixelSize);
    layout.Ascent = primary.Ascent;
    layout.LineHeight = primary.LineHeight * lineSpacing;

    std::vector<uint32_t> bytes;
    std::u32string text = Decode(utf8, &bytes);
    std::vector<int> faces(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        faces[i] = IsSpace(text[i]) || text[i] == U'\n' ? -1 : m_Fonts.FaceFor(text[i]);

    // A word's runs: spaces join the face of what precedes them, so a line is a few runs.
    auto shapeWord = [&](const Word& w, TextLine& line) {
        float width = 0, textWidth = 0;
        size_t i = w.Begin;
        while (i < w.End) {
            int face = faces[i] >= 0 ? faces[i] : (line.Runs.empty() ? 0 : line.Runs.back().Face);
            if (faces[i] < 0 && i == w.Begin) {
                for (size_t k = i; k < w.End; ++k)
                    if (faces[k] >= 0) { face = faces[k]; break; }
            }
            size_t j = i + 1;
            while (j < w.End && (faces[j] < 0 || faces[j] == face)) ++j;
            TextRun run;
            run.Face = face;
            run.ByteStart = bytes[i];
            run.ByteLength = bytes[j] - bytes[i];
            run.Glyphs = m_Fonts.Shape(face, pixelSize, std::u32string_view(text).substr(i, j - i));
            for (const ShapedGlyph& g : run.Glyphs) {
                run.Width += g.XAdvance;
                run.GlyphBytes.push_back(bytes[std::min(i + g.Cluster, text.size())]);
                if (i + g.Cluster < w.TextEnd) textWidth = width + run.Width;
            }
            width += run.Width;
            line.Runs.push_back(std::move(run));
            i = j;
        }
        return std::make_pair(width, textWidth);
    };

    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find(U'\n', lineStart);
        if (lineEnd == std::u32string::npos) lineEnd = text.size();
        std::vector<Word> words;
        for (size_t i = lineStart; i < lineEnd;) {
            size_t j = i;
            if (IsBreakAnywhere(text[j])) ++j;
            else while (j < lineEnd && !IsSpace(text[j]) && !(j > i && IsBreakAnywhere(text[j]))) ++j;
            size_t textEnd = j;
            while (j < lineEnd && IsSpace(text[j])) ++j;
            if (j == i) ++j;
            words.push_back({i, j, textEnd});
            i = j;
        }
        TextLine line;
        float penX = 0;
        for (const Word& w : words) {
            TextLine trial;
            auto [width, textWidth] = shapeWord(w, trial);
            if (!line.Runs.empty() && penX + textWidth > maxWidth) {
                layout.Lines.push_back(std::move(line));
                line = TextLine{};
                penX = 0;
            }
            if (textWidth > 0 || line.Runs.empty()) line.Width = std::max(line.Width, penX + textWidth);
            for (TextRun& r : trial.Runs) line.Runs.push_back(std::move(r));
            penX += width;
        }
        layout.Lines.push_back(std::move(line));
        lineStart = lineEnd + 1;
    }
    for (const TextLine& l : layout.Lines) layout.Width = std::max(layout.Width, l.Width);
    layout.Height = layout.LineHeight * static_cast<float>(layout.Lines.size());
    return layout;
}

std::vector<GlyphQuad> TextShaper::BuildQuads(const TextLayout& layout, float boxWidth, float alignX) {
    std::vector<GlyphQuad> quads;
    for (size_t li = 0; li < layout.Lines.size(); ++li) {
        const TextLine& line = layout.Lines[li];
        float penX = (boxWidth - line.Width) * alignX;
        float baseline = layout.Ascent + layout.LineHeight * static_cast<float>(li);
        for (const TextRun& run : line.Runs) {
            for (size_t gi = 0; gi < run.Glyphs.size(); ++gi) {
                const ShapedGlyph& g = run.Glyphs[gi];
                const GlyphEntry& e = m_Glyphs.Get(run.Face, layout.PixelSize, g.GlyphId);
                if (e.Width > 0) {
                    float x = penX + g.XOffset + static_cast<float>(e.BearingX);
                    float y = baseline - g.YOffset - static_cast<float>(e.BearingY);
                    quads.push_back({Rect(x, y, static_cast<float>(e.Width), static_cast<float>(e.Height)), e.UVTopLeft,
                                     e.UVBottomRight, e.Texture, run.GlyphBytes[gi], static_cast<int>(li)});
                }
                penX += g.XAdvance;
            }
        }
    }
    return quads;
}

} // namespace eng
