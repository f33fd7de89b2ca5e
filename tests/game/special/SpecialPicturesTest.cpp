// Pictures of the special-level screens on the phone shapes the game meets: both map tabs (the
// challenge tab locked and open), the announcement, the quit question, the special win screen
// in each bottom case and with its gift opened, and the challenge win screen. The PNGs land in
// the build folder's screenshots.
#include <string>

#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/input/KeyCode.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/game/special/SpecialWorld.h"

namespace {

using pictureshapes::Shape;

} // namespace

TEST(SpecialPictures, MapAnnouncementQuitAndWinScreens) {
    static eng::SystemFontRasterizer fonts;
    if (!fonts.IsValid())
        GTEST_SKIP() << "no system font";
    for (const Shape& shape : pictureshapes::kScreenShapes) {
        const std::string name = shape.name;
        SCOPED_TRACE(name);
        SpecialWorld world({shape.w, shape.h}, 60, nullptr, shape.top, shape.bottom);
        world.FinishSpecial(1, 5);
        world.User().specialGiftPercentage = 0.57f;
        SpecialLevelProgressUIForm* map = world.OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(world.Shot("SpecialMap_special_" + name));
        map->OpenChallengePage();
        world.Engine->RunFor(0.3f);
        EXPECT_TRUE(world.Shot("SpecialMap_challengeLocked_" + name));
        world.Close();
        world.FinishSpecial(1, 40);
        map = world.OpenMap();
        map->OpenChallengePage();
        world.Engine->RunFor(0.3f);
        EXPECT_TRUE(world.Shot("SpecialMap_challenge_" + name));
        world.Close();

        world.Open<SpecialLevelHintUIForm>(2.6f);
        EXPECT_TRUE(world.Shot("SpecialHint_" + name));
        world.Close();
        world.Game->Mode = GameMode::SpecialLevel;
        world.Open<SpecialLevelQuitUIForm>(0.5f);
        EXPECT_TRUE(world.Shot("SpecialQuit_" + name));
        world.Close();

        // Each bottom case: a plain first clear, the forced extra reward, a full bar before and
        // after the first gift.
        struct Case {
            const char* name;
            int progress, gifts, guaranteed;
        };
        int level = 200; // a first clear each time
        for (const Case& c : {Case{"next", 1, 1, 0}, Case{"reward", 1, 1, 5}, Case{"collect", 5, 0, 0}, Case{"nextcollect", 6, 1, 0}}) {
            world.User().specialLevel = level++;
            world.User().specialGiftActualProgress = c.progress;
            world.User().specialGiftRewardCount = c.gifts;
            world.User().specialEndAdRewardGuaranteed = c.guaranteed;
            world.User().specialGiftPercentage = 0.3f;
            auto* end = world.Open<SpecialLevelEndUIForm>(3.4f);
            EXPECT_TRUE(world.Shot(std::string("SpecialEnd_") + c.name + "_" + name));
            if (std::string(c.name) == "collect") {
                end->ShowGiftCollectAnim();
                world.Engine->RunFor(2.0f);
                EXPECT_TRUE(world.Shot("SpecialEnd_gift_" + name));
            }
            world.Close();
        }
        world.User().challengeLevel = 3;
        world.Open<ChallengeLevelEndUIForm>(4.5f);
        EXPECT_TRUE(world.Shot("ChallengeEnd_" + name));
        world.Close();
    }
}
