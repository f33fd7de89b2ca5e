/*
 * Toggles the tap: a press arms it when stock or a bonus level allows, and a press while armed
 * takes that back. The board's TapShow flag holds the armed state, and the label is drawn from it.
 * Arm and Disarm mirror each other, so a cost or achievement count added to one needs its opposite
 * in the other.
 */
#include "game/UI/TapBtn.h"

#include "game/Data/UserData.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IGameService.h"
#include "game/UI/InLevelToast.h"

void TapBtn::OnBtnClicked() {
    if (!gameService || !dataService || !ToolsFree())
        return;
    PipeManager* board = Board();
    if (board->IsTapLevel()) {
        InLevelToast::Show(TapRefused);
        return;
    }
    if (!board->TapShow()) {
        if (dataService->UserData().Tap > 0 || InBonusLevel())
            Arm();
        else {
            OpenBuyPopup(PropsBuyUIType::Tap);
            ResetIdle();
        }
        return;
    }
    Disarm();
}

void TapBtn::Arm() {
    StopBlink(true);
    PipeManager* board = Board();
    board->TryCancelSelectedPipe();
    board->SetTapShow(true);
    board->UpdateAllRevealWater(true);
    board->ForceShowAllBottomWater();
    // Read before the next line sets the flag, or Disarm would restore true every time.
    m_ToolUsedBeforeArm = gameService->IsToolUsed();
    gameService->IsToolUsed() = true;
    // A bonus level spends no stock and counts no achievement; elsewhere ChangeCount refreshes the
    // label.
    if (InBonusLevel()) {
        UpdateBtn();
        return;
    }
    ChangeCount(-1);
    Achieve(AchieveRequestType::UseTools, 1);
    Achieve(AchieveRequestType::UseTools_Tap, 1);
    if (gameService->GameMode() == GameMode::DogLevel)
        Achieve(AchieveRequestType::useTools_DogLevel, 1);
    if (dogService)
        dogService->SpeakEncourage1();
    ResetIdle();
}

void TapBtn::Disarm() {
    PipeManager* board = Board();
    board->SetTapShow(false);
    board->UpdateAllRevealWater(false);
    board->HideCanPourHints();
    board->TryCancelSelectedPipe();
    board->UpdateAllPipesMark();
    gameService->IsToolUsed() = m_ToolUsedBeforeArm;
    if (InBonusLevel()) {
        UpdateBtn();
        return;
    }
    ChangeCount(+1);
    Achieve(AchieveRequestType::UseTools, -1);
    Achieve(AchieveRequestType::UseTools_Tap, -1);
    if (gameService->GameMode() == GameMode::DogLevel)
        Achieve(AchieveRequestType::useTools_DogLevel, -1);
}

void TapBtn::UpdateBtn() {
    if (eng::Button* cancel = btnCancel.Get())
        cancel->GetSceneObject()->SetActive(false);
    // The armed state is tested first, so a bonus level also shows "-" while the tap is out.
    PipeManager* board = Board();
    if (board && board->TapShow())
        SetLabel(true, "-", 60);
    else if (InBonusLevel())
        SetLabel(true, "∞", 40);
    else
        SetLabel(true, StockText(dataService ? dataService->UserData().Tap : 0), 28);
}

// With 3 in stock, arming leaves 2 and disarming returns to 3.
void TapBtn::ChangeCount(int amount) {
    if (dataService)
        dataService->UserData().Tap += amount;
    UpdateBtn();
}
