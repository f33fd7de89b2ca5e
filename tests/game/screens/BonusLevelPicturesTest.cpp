// Pictures for a look, on the phone shapes the game meets: the bonus announcement mid-entry and
// the end screen's two cases (the continue offer, the run's total). The PNGs land in the build
// folder's screenshots.
#include <string>

#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using pictureshapes::Shape;

} // namespace

TEST(BonusLevelPictures, AnnouncementMidEntryAndBothEndCases) {
    static eng::SystemFontRasterizer fonts;
    if (!fonts.IsValid())
        GTEST_SKIP() << "no system font";
    for (const Shape& shape : pictureshapes::kScreenShapes) {
        const std::string name = shape.name;
        SCOPED_TRACE(name);
        ScreenWorld world({shape.w, shape.h}, 12, nullptr, shape.top, shape.bottom);
        world.UI()->ShowUI<BonusLevelHintUIForm>();
        world.Engine->RunFor(1.2f);
        EXPECT_TRUE(world.Shot("BonusHint_entry_" + name));
        world.Engine->RunFor(1.5f);
        EXPECT_TRUE(world.Shot("BonusHint_" + name));
        world.UI()->Back(false);
        world.Engine->RunFor(0.4f);
        for (bool continued : {false, true}) {
            world.User().bonusLevelContinued = continued;
            world.User().bonusLevelTotalCoinNum = 260;
            world.UI()->ShowUI<BonusLevelEndUIForm>();
            world.Engine->RunFor(1.6f);
            EXPECT_TRUE(world.Shot(std::string("BonusEnd_") + (continued ? "total_" : "offer_") + name));
            world.UI()->Back(false);
            world.Engine->RunFor(0.4f);
        }
    }
}
