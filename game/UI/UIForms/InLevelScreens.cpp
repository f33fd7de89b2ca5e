/*
 * Brings the stored templates for levels and the screens around them into being with one call.
 * Each line hands over to a static function of the class that owns the template, so no template
 * name or layout is kept here. The guide overlay and the language screen show the pattern: they
 * ask the registry whether their name is present and register a build function only when it is
 * not. The calls pass nothing to each other and return nothing.
 */
#include "game/UI/UIForms/InLevelScreens.h"

#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/EndScreen/PaletteColorRewardCtrl.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/Handler/CoinHandler.h"
#include "game/ParticleControl/ParticleTemplates.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/UI/UIForms/BannerSafeUIForm.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"
#include "game/UI/UIForms/ClaimRewardUIForm.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"
#include "game/UI/UIForms/DailyChallengeReviveUIForm.h"
#include "game/UI/UIForms/DogGuideUIForm.h"
#include "game/UI/UIForms/DogHintUIForm.h"
#include "game/UI/UIForms/DogLevelEndUIForm.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/GuideUIForm.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "game/UI/UIForms/QuitConfirmUIForm.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "game/UI/UIForms/SettingsUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "game/UI/UIForms/ChallengeLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
#include "game/UI/UIForms/SpecialLevelQuitUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "game/UI/UIForms/VibrationTextUIForm.h"

// No flag records that the list has run, so every call goes through all of it again. Repeating it
// is harmless only because the callees guard themselves: on a second pass GuideUIForm finds
// "UI/GuideUIForm" present and does nothing. A registration added here needs the same check.
void InLevelScreens::EnsureRegistered() {
    PipeTemplates::EnsureRegistered();
    ParticleTemplates::EnsureRegistered();
    CoinHandler::RegisterTemplates();
    GameUIForm::RegisterTemplate();
    EndScreenUIForm::RegisterTemplate();
    // This class sits in the namespace UI::UIForms while most of its neighbours are global, so the
    // name must be written out in full.
    UI::UIForms::PropsBuyUIForm::RegisterTemplate();
    QuitConfirmUIForm::RegisterTemplate();
    ClaimRewardUIForm::RegisterTemplate();
    ShopUIForm::RegisterTemplate();
    BonusLevelHintUIForm::RegisterTemplate();
    BonusLevelEndUIForm::RegisterTemplate();
    EndScreen::PaletteColorRewardCtrl::RegisterTemplate();
    TimeOutUIForm::RegisterTemplate();
    BannerSafeUIForm::RegisterTemplate();
    GuideUIForm::RegisterTemplate();
    AchieveFinishHintPopup::RegisterTemplate();
    SettingsUIForm::RegisterTemplate();
    ReviewUIForm::RegisterTemplate();
    LanguageUIForm::RegisterTemplate();
    AchievementUIForm::RegisterTemplate();
    VibrationTextUIForm::RegisterTemplate();
    DailyChallengeCalendarUIForm::RegisterTemplate();
    DailyChallengeEndScreenUIForm::RegisterTemplate();
    DailyChallengeReviveUIForm::RegisterTemplate();
    DailyChallengeLoseUIForm::RegisterTemplate();
    UI::UIForms::ChallengeLevelReviveUIForm::RegisterTemplate();
    SpecialLevelProgressUIForm::RegisterTemplate();
    SpecialLevelHintUIForm::RegisterTemplate();
    SpecialLevelQuitUIForm::RegisterTemplate();
    SpecialLevelEndUIForm::RegisterTemplate();
    ChallengeLevelEndUIForm::RegisterTemplate();
    DogLevelEndUIForm::RegisterTemplate();
    DogGuideUIForm::RegisterTemplate();
    DogHintUIForm::RegisterTemplate();
}
