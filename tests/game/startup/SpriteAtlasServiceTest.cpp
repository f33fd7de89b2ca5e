// The sprite atlas service: the ten atlases from the built art, the sprites the constants name,
// the template's object kept across scene loads, and nothing dangling once that object goes.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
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
