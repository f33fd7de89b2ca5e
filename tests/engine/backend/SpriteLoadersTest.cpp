#include <gtest/gtest.h>

#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteLoaders.h"
#include "tests/support/TestSupport.h"

using namespace eng;

class SpriteLoadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ResetForTests();
        SdlImageIO::Install();
    }
    void TearDown() override {
        Resources::ResetForTests();
        Resources::SetRoot({});
    }
};

TEST_F(SpriteLoadersTest, TheBuiltCommonAtlasLoadsByPathAndItsSpritesByAtlasSlashName) {
    Resources::SetRoot(vw::test::AssetBuildDir());
    std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Common");
    ASSERT_TRUE(atlas) << "build vw_assets first";
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"button_round", "cap", "coin", "notice", "panel", "tap", "tube", "tube_mask"}));
    std::shared_ptr<Sprite> panel = SpriteLoaders::LoadSprite("SpriteAtlas/Common/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Border.Left, 32);
    EXPECT_EQ(panel->Border.Top, 32);
    EXPECT_EQ(panel->Size(), Vector2(96, 96));
    std::shared_ptr<Sprite> tube = SpriteLoaders::LoadSprite("SpriteAtlas/Common/tube");
    EXPECT_EQ(tube->Pivot, Vector2(0.5f, 0.0f));
    EXPECT_EQ(tube->Texture, panel->Texture);  // one page for the whole atlas
    // The tube's mask has the tube's size, so the liquid lines up with the glass.
    EXPECT_EQ(SpriteLoaders::LoadSprite("SpriteAtlas/Common/tube_mask")->Size(), tube->Size());
}

TEST_F(SpriteLoadersTest, ASinglePngIsASpriteOfItsWholeImage) {
    vw::test::TempDir dir;
    std::filesystem::create_directories(dir / "Sprites");
    ImageData image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
    ASSERT_TRUE(SdlImageIO::SavePng((dir / "Sprites/bg_1.png").string(), image));
    Resources::SetRoot(dir.Path());
    std::shared_ptr<Sprite> bg = SpriteLoaders::LoadSprite("Sprites/bg_1");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->PixelRect, Rect(0, 0, 3, 2));
    EXPECT_EQ(bg->PixelsPerUnit, 100.0f);
    EXPECT_EQ(bg->Pivot, Vector2(0.5f, 0.5f));
}

TEST_F(SpriteLoadersTest, MissingSpritesAreNullAndLogged) {
    Resources::SetRoot(vw::test::AssetBuildDir());
    for (const char* path : {"SpriteAtlas/Common/nothing", "SpriteAtlas/Nowhere/panel", "Sprites/none"}) {
        LogCapture log;
        EXPECT_EQ(SpriteLoaders::LoadSprite(path), nullptr) << path;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << path;
    }
}

TEST_F(SpriteLoadersTest, PackedSpritesNeverOverlapAndKeepTheirPadding) {
    Resources::SetRoot(vw::test::AssetBuildDir());
    std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Common");
    ASSERT_TRUE(atlas);
    std::vector<std::string> names = atlas->Names();
    for (size_t i = 0; i < names.size(); ++i) {
        const Rect a = atlas->GetSprite(names[i])->PixelRect;
        EXPECT_GE(a.x, 2) << names[i];
        EXPECT_GE(a.y, 2) << names[i];
        for (size_t j = i + 1; j < names.size(); ++j) {
            const Rect b = atlas->GetSprite(names[j])->PixelRect;
            const Rect padded(b.x - 2, b.y - 2, b.width + 4, b.height + 4);
            EXPECT_FALSE(a.Overlaps(padded)) << names[i] << " and " << names[j];
        }
    }
}
