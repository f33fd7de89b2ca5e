#include <gtest/gtest.h>

#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/render/TextShaper.h"

using namespace eng;

// One rasteriser for the program: opening the CJK faces is the slow part.
static SystemFontRasterizer& Fonts() {
    static SystemFontRasterizer fonts;
    return fonts;
}

TEST(FontFallback, EveryScriptOfTheGameFindsAFaceThatHasIt) {
    ASSERT_TRUE(Fonts().IsValid());
    struct Case { const char* script; char32_t sample; const char* inPath; };
    const Case cases[] = {
        {"Latin", U'\u00E9', "NotoSans-"},       {"Cyrillic", U'\u0416', "NotoSans-"},
        {"Greek", U'\u03A9', "NotoSans-"},       {"Vietnamese", U'\u1EA1', "NotoSans-"},
        {"Arabic", U'\u0639', "Arabic"},         {"Arabic presentation form", U'\uFEFB', "Arabic"},
        {"Hebrew", U'\u05D0', "Hebrew"},         {"Devanagari", U'\u0915', "Devanagari"},
        {"Thai", U'\u0E01', "Thai"},             {"Chinese", U'\u4E2D', "CJK"},
        {"Japanese kana", U'\u3042', "CJK"},     {"Korean", U'\uD55C', "CJK"},
    };
    for (const Case& c : cases) {
        int face = Fonts().FaceFor(c.sample);
        std::string path = Fonts().FacePath(face);
        EXPECT_NE(path.find(c.inPath), std::string::npos) << c.script << " went to " << path;
    }
    // Asking again answers from the cache with the same face.
    EXPECT_EQ(Fonts().FaceFor(U'\u0915'), Fonts().FaceFor(U'\u0916'));
}

TEST(FontFallback, ComplexScriptsShapeIntoFewerGlyphsThanCharacters) {
    // क्षि: ka, virama, ssa, vowel sign i: a conjunct and a reordered matra.
    std::u32string word = U"\u0915\u094D\u0937\u093F";
    int face = Fonts().FaceFor(word[0]);
    std::vector<ShapedGlyph> glyphs = Fonts().Shape(face, 32, word);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_LT(glyphs.size(), word.size());
    TextShaper shaper(Fonts());
    TextLayout layout = shaper.Layout("Play \xE0\xA4\x96\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\x82 "
                                      "\xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99 \xE6\xB8\xB8\xE6\x88\x8F",
                                      32);
    ASSERT_EQ(layout.Lines.size(), 1u);
    EXPECT_GE(layout.Lines[0].Runs.size(), 4u);  // Latin, Devanagari, Thai and CJK faces
    EXPECT_GT(layout.Width, 100);
    EXPECT_FALSE(shaper.BuildQuads(layout).empty());
}
