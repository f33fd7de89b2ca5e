#include "engine/render/TextShaper.h"

#include <algorithm>

namespace eng {

namespace {

// A zero-width space marks where a line may break in a script written without spaces (Thai);
// it takes no room and draws nothing.
constexpr char32_t ZeroWidthSpace = 0x200B;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == ZeroWidthSpace; }

// Characters a line may not begin with: closing marks and small kana stay with what precedes
// them, so a wrapped Japanese or Chinese line never starts with a lone "。".
bool IsNoLineStart(char32_t c) {
    switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'：': case U'；': case U'！': case U'？':
    case U'）': case U'」': case U'』': case U'】': case U'〕': case U'〉': case U'》': case U'］': case U'｝':
    case U'ー': case U'…': case U'・':
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ': case U'ゎ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ': case U'ヮ':
    case U')': case U']': case U'}': case U'!': case U'?': case U',': case U'.': case U':': case U';': case U'%':
        return true;
    default:
        return false;
    }
}

// Thai, Lao, Khmer and Myanmar marks that belong to the letter before them, and Thai and Lao
// vowels written before their consonant: a word of these scripts may be split only between
// such clusters.
bool IsClusterMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || c == 0x0EB1 ||
           (c >= 0x0EB3 && c <= 0x0EBC) || (c >= 0x0EC8 && c <= 0x0ECD) || (c >= 0x17B6 && c <= 0x17D3) ||
           (c >= 0x102B && c <= 0x103E) || (c >= 0x0300 && c <= 0x036F);
}
bool IsLeadingVowel(char32_t c) { return (c >= 0x0E40 && c <= 0x0E44) || (c >= 0x0EC0 && c <= 0x0EC4); }
// Scripts written without spaces between words, whose lines may break inside a run of letters.
bool IsUnspacedScript(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0EFF) || (c >= 0x1000 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF);
}

// Text that came through the Arabic shaper is in display order: its lines fill from the right.
bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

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
            if (text[i] == ZeroWidthSpace) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < w.End && text[j] != ZeroWidthSpace && (faces[j] < 0 || faces[j] == face)) ++j;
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
        bool rightToLeft = false;
        for (size_t i = lineStart; i < lineEnd;) {
            size_t j = i;
            if (IsBreakAnywhere(text[j])) ++j;
            else while (j < lineEnd && !IsSpace(text[j]) && !(j > i && IsBreakAnywhere(text[j]))) ++j;
            while (j < lineEnd && IsNoLineStart(text[j])) ++j;
            size_t textEnd = j;
            while (j < lineEnd && IsSpace(text[j])) ++j;
            if (j == i) ++j;
            for (size_t k = i; k < textEnd && !rightToLeft; ++k) rightToLeft = IsRightToLeft(text[k]);
            words.push_back({i, j, textEnd});
            i = j;
        }
        // A Thai (Lao, Khmer, Myanmar) run too wide for a line of its own is split between
        // whole letter clusters, so it never runs out of its box; zero-width spaces in the
        // text mark the word breaks where the translation gives them.
        if (maxWidth < NoWrap) {
            std::vector<Word> split;
            for (const Word& w : words) {
                TextLine trial;
                if (w.TextEnd - w.Begin < 2 || !IsUnspacedScript(text[w.Begin]) ||
                    shapeWord(w, trial).second <= maxWidth) {
                    split.push_back(w);
                    continue;
                }
                size_t from = w.Begin;
                for (size_t k = w.Begin + 1; k < w.TextEnd; ++k)
                    if (!IsClusterMark(text[k]) && !IsLeadingVowel(text[k - 1]) && !IsNoLineStart(text[k])) {
                        split.push_back({from, k, k});
                        from = k;
                    }
                split.push_back({from, w.End, w.TextEnd});
            }
            words = std::move(split);
        }
        // Display-ordered right-to-left text begins at its right end: fill lines from the last
        // word back, so the first line read is the top one.
        if (rightToLeft) {
            std::vector<TextLine> lines;
            size_t end = words.size();
            while (end > 0) {
                size_t begin = end;
                float used = 0;
                while (begin > 0) {
                    TextLine trial;
                    const Word& w = words[begin - 1];
                    auto [width, textWidth] = shapeWord(w, trial);
                    // The last word of a line drops its trailing spaces.
                    float add = begin == end ? textWidth : width;
                    if (begin != end && used + add > maxWidth) break;
                    used += add;
                    --begin;
                }
                TextLine line;
                float penX = 0;
                for (size_t k = begin; k < end; ++k) {
                    auto [width, textWidth] = shapeWord(words[k], line);
                    line.Width = std::max(line.Width, penX + textWidth);
                    penX += width;
                }
                lines.push_back(std::move(line));
                end = begin;
            }
            if (lines.empty()) lines.emplace_back();
            for (TextLine& l : lines) layout.Lines.push_back(std::move(l));
            lineStart = lineEnd + 1;
            continue;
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
