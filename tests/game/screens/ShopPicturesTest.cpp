// Pictures for a look, on the phone shapes the game meets: each shop tab, the special page, the
// cool-down, the claim over the shop, the palette screen and both steps of the guide. The PNGs land in the build
// folder's screenshots.
#include <string>

#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/core/Clock.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "tests/game/screens/ClaimWorld.h"
#include "tests/game/screens/PictureShapes.h"

namespace {

using pictureshapes::Shape;

// The rasterizer is static, so the system font is looked up once. Without a usable font the
// pictures would have no text, and the test is skipped.
bool HaveFonts() {
    static eng::SystemFontRasterizer fonts;
    return fonts.IsValid();
}

} // namespace

TEST(ShopPictures, TabsClaimAndPaletteScreen) {
    if (!HaveFonts())
        GTEST_SKIP() << "no system font";
    for (const Shape& shape : pictureshapes::kScreenShapes) {
        const std::string name = shape.name;
        SCOPED_TRACE(name);
        ClaimWorld world({shape.w, shape.h}, shape.top, shape.bottom);
        world.User().Coins = 2450;
        // Unlocked before the shop opens, so its pages are built with owned and locked items side
        // by side.
        world.Shop().GetPipeSkinData(3)->unlocked = true;
        world.Shop().GetPipeSkinData(11)->unlocked = true;
        world.Shop().GetBackgroundData(4)->unlocked = true;
        world.Form->OnMoreCoinClick();
        world.Engine->RunFor(0.6f);
        ShopUIForm* shop = world.UI()->GetUI<ShopUIForm>();
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(world.Shot("Shop_skins_" + name));
        // Pages count from 0, so 1 is the special page.
        shop->PipeSkinsCtrl->shopScrollView->ChangeCurrentPage(1);
        world.Engine->RunFor(0.5f);
        EXPECT_TRUE(world.Shot("Shop_skins_special_" + name));
        world.Touch(shop->Btn_Backgrounds.Get(), 0.4f);
        // Puts the last coin claim 300 s in the past, so the tab is caught in the middle of its
        // cool-down; two frames let it redraw.
        world.Data->DailyRefreshData().lastGetCoinDate = eng::Clock::Now() - eng::TimeSpan::FromSeconds(300);
        world.Engine->RunFrames(2);
        EXPECT_TRUE(world.Shot("Shop_backgrounds_" + name));
        world.Touch(shop->paletteBtn.Get(), 0.4f);
        EXPECT_TRUE(world.Shot("Shop_palettes_" + name));
        world.Touch(shop->Btn_PipeSkins.Get(), 0.4f);
        shop->OnRandomBuyClick();
        // Waits for the claim to finish appearing over the shop.
        world.Engine->RunFor(1.6f);
        EXPECT_TRUE(world.Shot("Shop_claim_" + name));
        world.UI()->Back(false);
        world.Engine->RunFor(0.4f);
        world.UI()->ShowUI<PaletteColorUIForm>([](PaletteColorUIForm* f) { f->paletteId = 1; });
        world.Engine->RunFor(0.5f);
        EXPECT_TRUE(world.Shot("Palette_" + name));
        // Two steps back, from the palette screen to the shop and from there to the game screen,
        // so the shop can be opened afresh.
        world.UI()->Back(false);
        world.UI()->Back(false);
        world.Engine->RunFor(0.4f);
        // Set while the shop is closed, because the guide has to start as it opens.
        world.User().showSpPipeSkinGuide = true;
        world.Form->OnMoreCoinClick();
        world.Engine->RunFor(1.0f);
        EXPECT_TRUE(world.Shot("Shop_guide_" + name));
        // Turning to the special page is what brings up the guide's second step.
        shop->PipeSkinsCtrl->shopScrollView->ChangeCurrentPage(1);
        world.Engine->RunFor(0.5f);
        EXPECT_TRUE(world.Shot("Shop_guide2_" + name));
    }
}
