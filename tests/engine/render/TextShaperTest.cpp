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
