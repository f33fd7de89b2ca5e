/*
 * Opens the answer page, at the price of one rewarded ad until the hint is unlocked. The unlocked
 * flag lives in the game service: the press reads it to skip the ad, the reward callback sets it,
 * and UpdateBtn picks the label from it.
 */
#include "game/UI/ShowAnswerBtn.h"

#include "game/Service/AchieveRequestType.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void ShowAnswerBtn::OpenAnswer() {
    if (Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I())
        if (auto* game = ui->GetUI<GameUIForm>())
            game->ShowAnswerPage();
}

void ShowAnswerBtn::OnBtnClicked() {
    if (!gameService)
        return;
    if (gameService->UnlockedHint()) {
        gameService->IsToolUsed() = true;
        OpenAnswer();
        return;
    }
    // A missing ad service is treated like an ad that has not loaded: the player gets a toast and
    // nothing is unlocked.
    if (!adService || !adService->IsRewardLoaded()) {
        Toast("hint_noad");
        return;
    }
    // The reward arrives after the ad, when this button may be gone, so the callback goes through
    // a handle.
    eng::Handle<ShowAnswerBtn> self = this;
    adService->ShowRewardAd([self] {
        ShowAnswerBtn* me = self.Get();
        if (!me || !me->gameService)
            return;
        // Set before UpdateBtn below, which then drops the "AD" label.
        me->gameService->UnlockedHint() = true;
        me->gameService->IsToolUsed() = true;
        if (me->firebaseService && me->dataService)
            me->firebaseService->OnDailyPropsUse("daily_hint", me->dataService->DailyChallengeData().SelectDateString());
        me->OpenAnswer();
        me->Achieve(AchieveRequestType::UseTools, 1);
        me->Achieve(AchieveRequestType::UseTools_Hint, 1);
        me->Achieve(AchieveRequestType::AdReward_Tools, 1);
        me->UpdateBtn();
    }, RewardADType::GetShowAnswerItem);
}

void ShowAnswerBtn::UpdateBtn() {
    bool bonus = gameService && gameService->GameMode() == GameMode::BonusLevel;
    bool paid = gameService && gameService->UnlockedHint();
    // Bonus mode comes before the unlocked state. SetLabel always writes a text, so the present
    // one is passed back to keep it.
    if (bonus)
        SetLabel(false, txt ? txt->GetText() : "", 28);
    else if (paid)
        SetLabel(false, "", 28);
    else
        SetLabel(true, "AD", 28);
}
