// The packer: every sprite on the page with its padding, nothing overlapping, and the page
// the smallest of the shapes it may take, since a decoded sheet costs its whole area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/atlas_packer/AtlasPacker.h"

namespace {

std::vector<PackItem> Items(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<PackItem> items;
    for (size_t i = 0; i < sizes.size(); ++i)
        items.push_back({"s" + std::to_string(i), sizes[i].first, sizes[i].second});
    return items;
}

void ExpectPlacedApart(const std::vector<PackItem>& items, int padding, int width, int height) {
    for (size_t i = 0; i < items.size(); ++i) {
        const PackItem& a = items[i];
        EXPECT_GE(a.X, padding) << a.Name;
        EXPECT_GE(a.Y, padding) << a.Name;
        EXPECT_LE(a.X + a.Width + padding, width) << a.Name;
        EXPECT_LE(a.Y + a.Height + padding, height) << a.Name;
        for (size_t j = i + 1; j < items.size(); ++j) {
            const PackItem& b = items[j];
            const bool apart = a.X + a.Width + padding <= b.X || b.X + b.Width + padding <= a.X ||
                               a.Y + a.Height + padding <= b.Y || b.Y + b.Height + padding <= a.Y;
            EXPECT_TRUE(apart) << a.Name << " and " << b.Name;
        }
    }
}

} // namespace

TEST(AtlasPacker, PlacesEverySpriteApartOnThePageItChooses) {
    struct Case {
        const char* What;
        std::vector<std::pair<int, int>> Sizes;
        int Width, Height;  // the page expected
    };
    const Case cases[] = {
        // One small sprite: the narrowest power of two, no taller than it needs.
        {"one sprite", {{20, 10}}, 64, 16},
        // Two full-screen pictures and a row of buttons: a power-of-two square would be 2048 x 2048.
        {"backdrops and buttons", {{540, 960}, {540, 960}, {140, 140}, {140, 140}, {96, 96}, {220, 72}}, 1024, 2048},
        // Equal tubes: five rows of nine fill 1024 x 2048; rows of eighteen would need 2048 x 2048.
        {"equal tubes", std::vector<std::pair<int, int>>(42, {108, 392}), 1024, 2048},
    };
    for (const Case& c : cases) {
        std::vector<PackItem> items = Items(c.Sizes);
        int width = 0, height = 0;
        ASSERT_TRUE(AtlasPacker::Pack(items, 2, 4096, width, height)) << c.What;
        EXPECT_EQ(width, c.Width) << c.What;
        EXPECT_EQ(height, c.Height) << c.What;
        ExpectPlacedApart(items, 2, width, height);
    }
}

TEST(AtlasPacker, RefusesSpritesThatCannotFit) {
    int width = 0, height = 0;
    std::vector<PackItem> wide = Items({{5000, 10}});
    EXPECT_FALSE(AtlasPacker::Pack(wide, 2, 4096, width, height));
    std::vector<PackItem> many = Items(std::vector<std::pair<int, int>>(40, {1000, 1000}));
    EXPECT_FALSE(AtlasPacker::Pack(many, 2, 4096, width, height));
}

TEST(AtlasPacker, TheSameSpritesGiveTheSamePageWhateverTheirOrder) {
    std::vector<PackItem> a = Items({{30, 40}, {50, 40}, {20, 60}, {70, 10}});
    std::vector<PackItem> b = {a[3], a[1], a[0], a[2]};
    int wa, ha, wb, hb;
    ASSERT_TRUE(AtlasPacker::Pack(a, 2, 1024, wa, ha));
    ASSERT_TRUE(AtlasPacker::Pack(b, 2, 1024, wb, hb));
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(ha, hb);
    for (const PackItem& x : a)
        for (const PackItem& y : b)
            if (x.Name == y.Name) {
                EXPECT_TRUE(x.X == y.X && x.Y == y.Y) << x.Name;
            }
}
