// Pictures for a look, on the phone shapes the game meets: the bonus announcement mid-entry and
// the end screen's two cases (the continue offer, the run's total). The PNGs land in the build
// folder's screenshots.
#include <string>

#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

struct Shape {
    eng::Vector2 Size;
    float SafeTop, SafeBottom;
};
const Shape Shapes[] = {{{1080, 1920}, 0, 0}, {{720, 1600}, 80, 50}, {{1200, 1600}, 0, 0}, {{1080, 2520}, 0, 0}};

std::string Name(const Shape& s) {
    return std::to_string(static_cast<int>(s.Size.x)) + "x" + std::to_string(static_cast<int>(s.Size.y));
}

} // namespace

TEST(BonusLevelPictures, AnnouncementMidEntryAndBothEndCases) {
    static eng::SystemFontRasterizer fonts;
    if (!fonts.IsValid())
        GTEST_SKIP() << "no system font";
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(Name(shape));
        ScreenWorld world(shape.Size, 12, nullptr, shape.SafeTop, shape.SafeBottom);
        world.UI()->ShowUI<BonusLevelHintUIForm>();
        world.Engine->RunFor(1.2f);
        EXPECT_TRUE(world.Shot("BonusHint_entry_" + Name(shape)));
        world.Engine->RunFor(1.5f);
        EXPECT_TRUE(world.Shot("BonusHint_" + Name(shape)));
        world.UI()->Back(false);
        world.Engine->RunFor(0.4f);
        for (bool continued : {false, true}) {
            world.User().bonusLevelContinued = continued;
            world.User().bonusLevelTotalCoinNum = 260;
            world.UI()->ShowUI<BonusLevelEndUIForm>();
            world.Engine->RunFor(1.6f);
            EXPECT_TRUE(world.Shot(std::string("BonusEnd_") + (continued ? "total_" : "offer_") + Name(shape)));
            world.UI()->Back(false);
            world.Engine->RunFor(0.4f);
        }
    }
}
