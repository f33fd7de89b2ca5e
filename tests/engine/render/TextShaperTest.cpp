#include <gtest/gtest.h>

#include "engine/render/FixedFontRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/render/TextureRegistry.h"

using namespace eng;

// Size 20 in the fixed font: every character 10 pixels wide, lines 20 pixels high.
class TextShaperTest : public ::testing::Test {
protected:
    FixedFontRasterizer font;
    TextShaper shaper{font};
};

TEST_F(TextShaperTest, PreferredSizeIsPinnedInTheFixedFont) {
    struct Case { const char* text; float width; float height; };
    const Case cases[] = {
        {"", 0, 20},
        {"Hello world", 110, 20},
        {"Level 12  ", 80, 20},        // trailing spaces do not widen a line
        {"ab\nabcd\n", 40, 60},         // widest line; a trailing newline adds an empty line
        {"\xE4\xB8\xAD\xE6\x96\x87", 20, 20},  // two CJK characters, one glyph each
        {"caf\xC3\xA9", 40, 20},        // é is one character, not two bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shaper.PreferredWidth(c.text, 20), c.width) << c.text;
        EXPECT_EQ(shaper.PreferredHeight(c.text, 20), c.height) << c.text;
    }
    EXPECT_EQ(shaper.PreferredHeight("a\nb", 20, TextShaper::NoWrap, 1.5f), 60);
}

TEST_F(TextShaperTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    struct Case { const char* text; float maxWidth; int lines; float width; };
    const Case cases[] = {
        {"pour the top run", 1000, 1, 160},
        {"pour the top run", 80, 2, 80},      // "pour the" | "top run"
        {"pour the top run", 79, 3, 70},      // "pour" | "the top" | "run"
        {"unbreakable", 30, 1, 110},          // one word keeps its line
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 25, 2, 20},  // 中文 | 字
    };
    for (const Case& c : cases) {
        TextLayout layout = shaper.Layout(c.text, 20, c.maxWidth);
        EXPECT_EQ(static_cast<int>(layout.Lines.size()), c.lines) << c.text << " in " << c.maxWidth;
        EXPECT_EQ(layout.Width, c.width) << c.text << " in " << c.maxWidth;
    }
}

// The first character of each line of `text` laid out at size 20 in `maxWidth`.
std::u32string LineStarts(TextShaper& shaper, const std::string& text, float maxWidth) {
    std::u32string starts;
    for (const TextLine& line : shaper.Layout(text, 20, maxWidth).Lines)
        if (!line.Runs.empty() && !line.Runs.front().GlyphBytes.empty())
            starts += TextShaper::Decode(std::string_view(text).substr(line.Runs.front().GlyphBytes.front(), 4)).front();
    return starts;
}

TEST_F(TextShaperTest, LinesBreakWhereTheirScriptAllows) {
    struct Case {
        const char* what;
        std::string text;
        float maxWidth;
        std::u32string starts; // the first character of each line
        float width;           // the widest line
    };
    const Case cases[] = {
        // A closing mark stays with the character before it: never a lone "。".
        {"Japanese full stop", "コインを増やす。", 70, U"コす", 60},
        {"Japanese comma", "ギフト、開ける", 30, U"ギトけ", 30},
        // A zero-width space is a break that takes no room.
        {"zero-width space, one line", "ab\u200Bcd", 1000, U"a", 40},
        {"zero-width space, two lines", "ab\u200Bcd", 30, U"ac", 20},
        // Thai without spaces breaks between letter clusters, never before a vowel mark or
        // after a leading vowel.
        {"Thai consonants", "กขคงจฉชซ", 35, U"กงช", 30},
        {"Thai marks", "กิกิกิ", 25, U"กกก", 20},
        {"Thai leading vowel", "เกเกเก", 25, U"เเเ", 20},
        // A Latin word too long for its line keeps it (best fit shrinks such texts).
        {"Latin word", "unbreakable", 30, U"u", 110},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineStarts(shaper, c.text, c.maxWidth), c.starts) << c.what;
        EXPECT_EQ(shaper.Layout(c.text, 20, c.maxWidth).Width, c.width) << c.what;
    }
}

TEST_F(TextShaperTest, DisplayOrderedArabicFillsItsLinesFromTheRight) {
    // Three shaped words in display order: the one read first is the rightmost, so it opens
    // the top line.
    const std::string text = "\uFEE3\uFEE8 \uFE8E\uFEDF \uFEB3\uFEE0";
    const std::vector<TextLine> lines = shaper.Layout(text, 20, 50).Lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(LineStarts(shaper, text, 50), U"\uFE8E\uFEE3");
    EXPECT_EQ(lines[0].Width, 50);
    EXPECT_EQ(lines[1].Width, 20);
}

TEST_F(TextShaperTest, QuadsSitOnTheBaselineAlignedInTheirBox) {
    TextLayout layout = shaper.Layout("ab\nc", 20);
    std::vector<GlyphQuad> quads = shaper.BuildQuads(layout, 100, 0.5f);
    ASSERT_EQ(quads.size(), 3u);
    // Line 1 is 20 wide, centred in 100: pen at 40; the box glyph is inset by one pixel.
    EXPECT_EQ(quads[0].Position, Rect(41, 0, 8, 16));
    EXPECT_EQ(quads[1].Position.x, 51);
    EXPECT_EQ(quads[2].Position, Rect(46, 20, 8, 16));
    EXPECT_EQ(quads[2].ByteIndex, 3u);
    EXPECT_EQ(quads[2].Line, 1);
    // All three share one atlas page; its pixels hold the glyphs.
    EXPECT_EQ(quads[0].Texture, quads[2].Texture);
    EXPECT_EQ(shaper.Glyphs().PageCount(), 1u);
    const TextureInfo* page = TextureRegistry::Instance().Find(quads[0].Texture);
    ASSERT_TRUE(page);
    int px = static_cast<int>(quads[0].UVTopLeft.x * page->Width), py = static_cast<int>(quads[0].UVTopLeft.y * page->Height);
    EXPECT_EQ(page->Pixels[(static_cast<size_t>(py) * page->Width + px) * 4 + 3], 255);
}

TEST_F(TextShaperTest, GlyphAtlasGrowsANewPageWhenFull) {
    // At size 200 a glyph is 98 x 160: a 512 page holds three shelves of five, so 20
    // different glyphs need a second page.
    std::string many;
    for (char c = 'a'; c < 'a' + 20; ++c)
        many += c;
    std::vector<GlyphQuad> quads = shaper.BuildQuads(shaper.Layout(many, 200));
    EXPECT_EQ(quads.size(), 20u);
    EXPECT_GT(shaper.Glyphs().PageCount(), 1u);
    EXPECT_EQ(shaper.Glyphs().GlyphCount(), 20u);
}

TEST(TextDecoding, BadBytesReadAsReplacementCharacters) {
    std::vector<uint32_t> offsets;
    std::u32string text = TextShaper::Decode("a\xFF\xE4\xB8" "b", &offsets);
    EXPECT_EQ(text, (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD, U'b'}));
    EXPECT_EQ(offsets.back(), 5u);
    EXPECT_EQ(TextShaper::Encode(TextShaper::Decode("\xD8\xB3\xE4\xB8\xAD\xF0\x9F\x98\x80")),
              "\xD8\xB3\xE4\xB8\xAD\xF0\x9F\x98\x80");
}
