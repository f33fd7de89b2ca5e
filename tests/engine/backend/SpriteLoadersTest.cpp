#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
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
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"button_round", "cap", "coin", "panel", "tap", "tube", "tube_mask"}));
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

// Sheets are registered by their size and decoded only when their pixels are first asked for,
// so loading every atlas at start-up costs no decoding and no memory for pictures.
TEST_F(SpriteLoadersTest, AnAtlasDecodesWhenItsPixelsAreFirstAskedForNotWhenItLoads) {
    Resources::SetRoot(vw::test::AssetBuildDir());
    TextureRegistry& textures = TextureRegistry::Instance();
    const size_t before = textures.PixelBytes();
    std::shared_ptr<Sprite> panel = SpriteLoaders::LoadSprite("SpriteAtlas/Common/panel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(textures.IsDecoded(panel->Texture));
    EXPECT_EQ(textures.PixelBytes(), before) << "loading decodes nothing";
    // The sprite's uv come from the page's size, known from the PNG's header alone; it is the
    // size the packer wrote into the index.
    std::ifstream indexFile(vw::test::AssetBuildDir() / "SpriteAtlas/Common.json");
    const nlohmann::json index = nlohmann::json::parse(indexFile);
    const int width = index.at("width"), height = index.at("height");
    EXPECT_EQ(panel->TextureWidth, width);
    EXPECT_EQ(panel->TextureHeight, height);

    const TextureInfo* page = textures.Find(panel->Texture);
    ASSERT_TRUE(page);
    EXPECT_TRUE(textures.IsDecoded(panel->Texture));
    ASSERT_EQ(page->Pixels.size(), size_t(width) * height * 4);
    EXPECT_EQ(textures.PixelBytes(), before + page->Pixels.size());
    // The panel's middle is drawn: some texel inside its rect is opaque.
    const Rect r = panel->PixelRect;
    const size_t middle =
        (static_cast<size_t>(r.y + r.height / 2) * width + static_cast<size_t>(r.x + r.width / 2)) * 4;
    EXPECT_GT(page->Pixels[middle + 3], 200);
}

TEST_F(SpriteLoadersTest, ImagesThatAreNoPngOrDoNotDecodeAreRefusedOrDrawnEmptyWithOneError) {
    vw::test::TempDir dir;
    std::filesystem::create_directories(dir / "Sprites");
    ImageData image{4, 3, std::vector<uint8_t>(4 * 3 * 4, 200)};
    ASSERT_TRUE(SdlImageIO::SavePng((dir / "Sprites/good.png").string(), image));
    {
        // Not a PNG at all: refused at load, as a missing file is.
        std::ofstream((dir / "Sprites/text.png").string()) << "just some text, long enough for a header";
        LogCapture log;
        EXPECT_EQ(TextureRegistry::Instance().LoadPng((dir / "Sprites/text.png").string()), WhiteTexture);
        EXPECT_EQ(TextureRegistry::Instance().LoadPng((dir / "Sprites/none.png").string()), WhiteTexture);
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
    // A true header over a damaged body: the size is known at load, the damage shows at the
    // first draw, which gets transparent pixels of that size (never a short buffer) and one error.
    std::ifstream good((dir / "Sprites/good.png").string(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(good)), {});
    bytes.resize(40);
    std::ofstream((dir / "Sprites/cut.png").string(), std::ios::binary) << bytes;
    TextureId cut = TextureRegistry::Instance().LoadPng((dir / "Sprites/cut.png").string());
    ASSERT_NE(cut, WhiteTexture);
    LogCapture log;
    const TextureInfo* info = TextureRegistry::Instance().Find(cut);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Pixels, std::vector<uint8_t>(4 * 3 * 4, 0));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    const int errors = log.Count(LogLevel::Error);
    TextureRegistry::Instance().Find(cut);
    EXPECT_EQ(log.Count(LogLevel::Error), errors) << "a failed decode is not retried every frame";
    TextureRegistry::Instance().Remove(cut);
}
