// The sprite atlas service: the ten atlases from the built art, the sprites the constants name,
// the template's object kept across scene loads, and nothing dangling once that object goes.
#include <gtest/gtest.h>

#include "engine/render/TextureRegistry.h"
#include "engine/resources/SpriteLoaders.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "game/Data/ShopData.h"
#include "game/Data/SpecialLevelUIData.h"
#include "game/Service/SpriteAtlasService.h"
#include "game/Utility/PublicPara.h"
#include "tests/game/startup/StartupFixture.h"

using namespace startup;

namespace {

class SpriteAtlasServiceTest : public StartupFixture {
protected:
    // Runs the service's asynchronous initialisation to its end; returns the frames it took.
    int Initialise() {
        bool done = false;
        int start = eng::Time::FrameCount();
        engine->GetScheduler().Start([](SpriteAtlasService& s, bool& flag) -> eng::Task<void> {
            co_await s.InitAsync(nullptr);
            flag = true;
        }(service, done));
        engine->RunUntil([&] { return done; }, 100);
        return eng::Time::FrameCount() - start;
    }

    SpriteAtlasService service;
};

} // namespace

TEST_F(SpriteAtlasServiceTest, HandsOutTheTenAtlasesOnceInitialised) {
    EXPECT_EQ(service.Pipe_Mask_SA(), nullptr) << "nothing before initialisation";
    EXPECT_GE(Initialise(), 2) << "the template's load, then one more frame";
    eng::SpriteAtlas* atlases[] = {service.Pipe_Mask_SA(),    service.Flags_SA(),        service.Pipe_x3_SA(),
                                   service.Bg_Cover_SA(),     service.Bg_UISkins_SA(),   service.SpBg_UISkins_SA(),
                                   service.SpecialPipes_SA(), service.DogPipes_SA(),     service.SpecialLevelUI_SA(),
                                   service.ShopPaletteSpriteAtlas()};
    for (eng::SpriteAtlas* atlas : atlases) {
        ASSERT_NE(atlas, nullptr);
        EXPECT_GT(atlas->Count(), 0u) << atlas->Name();
    }
}

TEST_F(SpriteAtlasServiceTest, SpritesAreFoundByTheNamesTheConstantsMake) {
    Initialise();
    // One flag per language, named like the language.
    for (const auto& [language, displayName] : PublicPara::LocalizedLangName)
        EXPECT_NE(service.Flags_SA()->GetSprite(language), nullptr) << language;
    EXPECT_EQ(PublicPara::LocalizedLangName.size(), 39u);

    struct Case {
        eng::SpriteAtlas* Atlas;
        std::string_view Prefix;
        bool Present;
    };
    const Case cases[] = {
        {service.Pipe_Mask_SA(), PublicPara::PipesSAPrefix, true},
        {service.Pipe_Mask_SA(), PublicPara::MasksSAPrefix, true},
        {service.Pipe_Mask_SA(), PublicPara::PipeCorkFrontPrefix, true},
        {service.Pipe_Mask_SA(), PublicPara::SpPipesPrefix, true},
        {service.Pipe_x3_SA(), PublicPara::NormalShopCorkPipePrefix, true},
        {service.Bg_Cover_SA(), PublicPara::SpBgCoverPrefix, true},
        {service.Bg_UISkins_SA(), PublicPara::DogLabelPrefix, true},
        {service.SpBg_UISkins_SA(), PublicPara::ToolBtnPrefix, true},
        {service.SpecialLevelUI_SA(), PublicPara::CoinPrefix, true},
        // The pet tube's cork front is of the special family, not the normal one.
        {service.DogPipes_SA(), PublicPara::SpPipeCorkFrontPrefix, true},
        {service.DogPipes_SA(), PublicPara::PipeCorkFrontPrefix, false},
    };
    for (const Case& c : cases) {
        const std::string name = PublicPara::SpriteName(c.Prefix, 0);
        EXPECT_EQ(c.Atlas->GetSprite(name) != nullptr, c.Present) << c.Atlas->Name() << " " << name;
    }
    EXPECT_EQ(service.Pipe_Mask_SA()->GetSprite("img_tube_99"), nullptr) << "a name the atlas lacks gives no sprite";
}

// Every name the game makes from a prefix and an id, over the whole id range the constants give,
// is drawn: the shop, the themes and the tube catalogues never show an empty picture. Within a
// prefix every id has one size, so a change of theme or skin never moves a screen's layout (the
// special-level tubes alone differ, each as tall as its capacity).
TEST_F(SpriteAtlasServiceTest, EveryIdOfEveryPrefixHasItsSpriteAtOneSize) {
    Initialise();
    using P = PublicPara;
    const int skins = ShopData::PipeSkinCount, spSkins = ShopData::SpPipeSkinCount;
    const int bgs = ShopData::BackgroundCount, spBgs = ShopData::SpBackgroundCount;
    const std::vector<std::string_view> theme = {
        P::ToolBtnPrefix,         P::SetBtnPrefix,         P::DcBtnPrefix,          P::CoinPrefix,
        P::SliderFramePrefix,     P::SliderFillPrefix,     P::ShopChosenBtnPrefix,  P::ProgressFillPrefix,
        P::DCSelectorLeftPrefix,  P::DCSelectorRightPrefix, P::DCDaySelectPrefix,   P::DogLabelPrefix};
    SpecialLevelUIData looks;
    looks.Init();
    struct Family {
        eng::SpriteAtlas* Atlas;
        std::vector<std::string_view> Prefixes;
        int Count;
        bool OneSize = true;
    };
    const Family families[] = {
        {service.Pipe_Mask_SA(), {P::PipesSAPrefix, P::MasksSAPrefix, P::PipeCorkFrontPrefix, P::PipeCorkBackPrefix}, skins},
        {service.Pipe_Mask_SA(), {P::SpPipesPrefix, P::SpMasksPrefix, P::SpPipeCorkFrontPrefix, P::SpPipeCorkBackPrefix}, spSkins},
        {service.Pipe_x3_SA(), {P::NormalShopPipePrefix, P::NormalShopCorkPipePrefix}, skins},
        {service.Pipe_x3_SA(), {P::SpShopPipePrefix, P::SpShopCorkPipePrefix}, spSkins},
        // The reward displays name a skin by its bare global id.
        {service.Pipe_x3_SA(), {""}, skins + spSkins},
        {service.Bg_Cover_SA(), {P::BgCoverPrefix}, bgs},
        {service.Bg_Cover_SA(), {P::SpBgCoverPrefix}, spBgs},
        {service.Bg_UISkins_SA(), theme, bgs},
        {service.SpBg_UISkins_SA(), theme, spBgs},
        {service.SpecialPipes_SA(), {P::PipesSAPrefix, P::MasksSAPrefix, P::PipeCorkFrontPrefix, P::PipeCorkBackPrefix, "img_hint_"},
         static_cast<int>(P::SpecialPipePourPivots.size()), false},
        {service.DogPipes_SA(), {P::PipesSAPrefix, P::MasksSAPrefix, P::PipeCorkBackPrefix, P::SpPipeCorkFrontPrefix}, 1},
        {service.SpecialLevelUI_SA(), {"bg_", P::ToolBtnPrefix, P::SetBtnPrefix, P::DcBtnPrefix, P::CoinPrefix},
         static_cast<int>(looks.specialLevelUIDatas.size())},
    };
    EXPECT_EQ(looks.specialLevelUIDatas.size(), 2u);
    for (const Family& f : families) {
        ASSERT_NE(f.Atlas, nullptr);
        for (std::string_view prefix : f.Prefixes) {
            const eng::Sprite* first = nullptr;
            for (int id = 0; id < f.Count; ++id) {
                const std::string name = P::SpriteName(prefix, id);
                const eng::Sprite* sprite = f.Atlas->GetSprite(name);
                ASSERT_NE(sprite, nullptr) << f.Atlas->Name() << " lacks " << name;
                if (!first)
                    first = sprite;
                if (f.OneSize) {
                    EXPECT_EQ(sprite->Size(), first->Size()) << f.Atlas->Name() << " " << name;
                }
            }
        }
    }
    // The themed looks of special levels name sprites of the atlas that holds them.
    for (const BackgroundData& look : looks.specialLevelUIDatas)
        for (const SpriteRef* ref : {&look.sprite, &look.toolBtn, &look.setBtn, &look.dcBtn, &look.coinFrame})
            EXPECT_NE(service.SpecialLevelUI_SA()->GetSprite(ref->Name), nullptr) << ref->Name;
}

// The full-screen backgrounds are pictures of their own, loaded by path, each drawn as 9:16.
TEST_F(SpriteAtlasServiceTest, EveryBackgroundIsA916PictureAtItsResourcePath) {
    struct Range {
        std::string_view Prefix;
        int Count;
    };
    for (const Range& r : {Range{PublicPara::BackgroundPrefix, ShopData::BackgroundCount},
                           Range{PublicPara::SpBackgroundPrefix, ShopData::SpBackgroundCount}}) {
        for (int id = 0; id < r.Count; ++id) {
            const std::string path = PublicPara::SpriteName(r.Prefix, id);
            std::shared_ptr<eng::Sprite> bg = eng::SpriteLoaders::LoadSprite(path);
            ASSERT_TRUE(bg) << path;
            EXPECT_FLOAT_EQ(bg->Size().x * 16, bg->Size().y * 9) << path;
            EXPECT_FALSE(eng::TextureRegistry::Instance().IsDecoded(bg->Texture)) << path << " decodes only when drawn";
        }
    }
}

// Start-up reads the indexes of every atlas but decodes none of their sheets: the first frame
// pays only for what it draws.
TEST_F(SpriteAtlasServiceTest, InitialisingDecodesNoSheet) {
    Initialise();
    for (eng::SpriteAtlas* atlas : {service.Pipe_Mask_SA(), service.Flags_SA(), service.Pipe_x3_SA(), service.Bg_Cover_SA(),
                                    service.Bg_UISkins_SA(), service.SpBg_UISkins_SA(), service.SpecialPipes_SA(),
                                    service.DogPipes_SA(), service.SpecialLevelUI_SA(), service.ShopPaletteSpriteAtlas()}) {
        ASSERT_NE(atlas, nullptr);
        EXPECT_FALSE(eng::TextureRegistry::Instance().IsDecoded(atlas->Texture())) << atlas->Name();
    }
    const eng::TextureInfo* page = eng::TextureRegistry::Instance().Find(service.Flags_SA()->Texture());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Pixels.size(), static_cast<size_t>(page->Width) * page->Height * 4) << "decoded on first need";
}

TEST_F(SpriteAtlasServiceTest, TheManagerOutlivesSceneLoadsAndIsNotKeptPastItsDestruction) {
    Initialise();
    ASSERT_NE(service.Manager(), nullptr);
    engine->GetScene().LoadNewScene();
    engine->RunFrames(1);
    ASSERT_NE(service.Manager(), nullptr);
    EXPECT_NE(service.Flags_SA(), nullptr);

    engine->GetScene().Destroy(service.Manager()->GetSceneObject());
    engine->RunFrames(1);
    EXPECT_EQ(service.Manager(), nullptr);
    EXPECT_EQ(service.Flags_SA(), nullptr);
}
