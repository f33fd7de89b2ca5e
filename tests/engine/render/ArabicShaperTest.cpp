#include <gtest/gtest.h>

#include "engine/render/ArabicShaper.h"
#include "engine/render/TextShaper.h"

using namespace eng;

namespace {
std::u32string Shaped(const char* utf8) { return TextShaper::Decode(ArabicShaper::Shape(utf8)); }
} // namespace

TEST(ArabicShaper, JoinsLettersAndReversesTheWord) {
    // سلام: seen initial, lam and alef as the final lam-alef ligature, meem alone (alef never
    // joins onwards); then right to left becomes left to right.
    EXPECT_EQ(Shaped("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"), (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
    // العربية: alef, lam initial, ain medial, reh final, beh initial, yeh medial, teh marbuta final.
    EXPECT_EQ(Shaped("\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"),
              (std::u32string{0xFE94, 0xFEF4, 0xFE91, 0xFEAE, 0xFECC, 0xFEDF, 0xFE8D}));
}

TEST(ArabicShaper, LamAlefBecomesOneLigature) {
    // لا alone: the isolated lam-alef ligature and nothing else.
    EXPECT_EQ(Shaped("\xD9\x84\xD8\xA7"), (std::u32string{0xFEFB}));
}

TEST(ArabicShaper, LatinAndDigitsKeepTheirOrderInsideArabic) {
    // "مستوى 12": the number stays "12", to the left of the reversed word.
    std::u32string out = Shaped("\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 12");
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out.substr(0, 3), U"12 ");
}

TEST(ArabicShaper, TextWithoutRightToLeftLettersIsUnchanged) {
    for (const char* s : {"", "Level 12", "\xE4\xB8\xAD\xE6\x96\x87", "a\nb"})
        EXPECT_EQ(ArabicShaper::Shape(s), s);
}

TEST(ArabicShaper, EachLineIsShapedOnItsOwn) {
    std::u32string out = Shaped("\xD9\x84\xD8\xA7\n\xD9\x84\xD8\xA7");
    EXPECT_EQ(out, (std::u32string{0xFEFB, U'\n', 0xFEFB}));
}
