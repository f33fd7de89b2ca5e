// With no ad loaded, the bonus run's continue and a palette colour's ad unlock show "hint_noad";
// only a run inside the editor then grants the reward anyway.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "tests/game/screens/ClaimWorld.h"

namespace {

TEST(EditorRewards, NoAdShowsItsToastAndOnlyTheEditorGrantsTheReward) {
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "device");
        // Set before the world is built, so whatever reads the flag during set-up sees the same
        // answer as the touches later on.
        eng::Application::SetIsEditor(editor);
        ClaimWorld world;
        BonusLevelEndUIForm::RegisterTemplate();
        PaletteColorUIForm::RegisterTemplate();
        world.Ads->RewardLoaded = false;
        auto* texts = FindMainService<ILocalizationService>();

        // The bonus run's offer.
        world.User().bonusLevelContinued = false;
        world.UI()->ShowUI<BonusLevelEndUIForm>();
        world.Engine->RunFor(2.0f);
        auto* end = world.UI()->GetUI<BonusLevelEndUIForm>();
        ASSERT_NE(end, nullptr);
        world.Touch(end->continueButton.Get(), 0.5f);
        ASSERT_EQ(world.Toasts.size(), 1u);
        // Compared with the looked-up text rather than a fixed sentence, so the check holds in
        // whichever language the world runs.
        EXPECT_EQ(world.Toasts[0], texts->GetText("hint_noad"));
        EXPECT_EQ(world.User().bonusLevelContinued, editor);
        EXPECT_TRUE(world.Ads->Placements.empty()) << "no ad shown";
        world.Engine->RunFor(1.5f);
        // The bonus offer must be gone before the palette opens, or its panel could still lie over
        // the colour's button.
        world.UI()->CloseUntil<GameUIForm>();
        world.Engine->RunFor(0.5f);

        // A colour of palette 2 that takes ads.
        auto& colour = world.Shop().paletteColorDataDic[2].paletteColorList[0];
        // The touch below proves nothing about ads unless this colour is one that ads unlock, so
        // the table's entry is checked first.
        ASSERT_EQ(colour.unlockType, Data::ItemData::PaletteColorUnlockType::AD);
        // A copy of the count, while colour refers to the live entry. The last check can therefore
        // see the step: none on a device, one in the editor.
        const int before = colour.adFinish;
        world.UI()->ShowUI<PaletteColorUIForm>([](PaletteColorUIForm* f) { f->paletteId = 2; });
        world.Engine->RunFor(0.5f);
        auto* palette = world.UI()->GetUI<PaletteColorUIForm>();
        ASSERT_NE(palette, nullptr);
        world.Touch(palette->paletteColorItemList[0]->adUnlockButton.Get(), 0.3f);
        // Toasts pile up within one world, so the palette's is the second, at index 1.
        ASSERT_EQ(world.Toasts.size(), 2u);
        EXPECT_EQ(world.Toasts[1], texts->GetText("hint_noad"));
        EXPECT_EQ(colour.adFinish, before + (editor ? 1 : 0));
    }
    // The flag is static and outlives the worlds, so it is put back for the tests that run after
    // this one.
    eng::Application::SetIsEditor(false);
}

} // namespace
