// The vibration test's words: its effect list names each effect after its id in the player's
// language, and a language change renames the entries while keeping the chosen one.
#include <gtest/gtest.h>

#include "game/Service/ILocalizationService.h"
#include "game/UI/UIForms/VibrationTextUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

TEST(VibrationLabels, TheEffectListSpeaksThePlayersLanguageAndKeepsItsChoice) {
    ScreenWorld world({1080, 1920});
    world.UI()->ShowUI<VibrationTextUIForm>();
    world.Engine->RunFor(0.5f);
    auto* form = world.UI()->GetUI<VibrationTextUIForm>();
    ASSERT_TRUE(form && form->IsShow());
    eng::Dropdown* list = form->case3VibrationType.Get();
    ASSERT_EQ(list->options.size(), VibrationTextUIForm::EffectKeys().size());
    EXPECT_EQ(list->options[0].text, "0  Click");
    EXPECT_EQ(list->options[5].text, "5  Heavy click");

    list->SetValue(3);
    FindMainService<ILocalizationService>()->ChangeLang(LanguageEnum::German);
    EXPECT_EQ(list->options[3].text, "3  Dumpfer Schlag");
    EXPECT_EQ(list->Value(), 3) << "the choice stays";
    EXPECT_EQ(list->captionText->GetText(), "3  Dumpfer Schlag");
    FindMainService<ILocalizationService>()->ChangeLang(LanguageEnum::English);
}

} // namespace
