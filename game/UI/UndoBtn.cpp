/*
 * Handles a press on the undo prop: checks that there is a move to take back, then stock, then
 * reverts the move, spends a unit and reports the use. A bonus level takes a shorter path with no
 * purchase, statistics or achievements. Stock is read through the game service, and spending goes
 * back through it, so the label follows whichever stock is in use.
 */
#include "game/UI/UndoBtn.h"

#include "game/Data/UserData.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"

// Needs the game service, which OnBtnClicked has checked. The current selection is cancelled
// before the move is popped, so the board is not left with a pipe selected from the state being
// undone. The player also gets the spent move back.
void UndoBtn::UndoSteps() {
    PipeManager* board = Board();
    board->TryCancelSelectedPipe();
    gameService->PopMove();
    gameService->MoveLeft() += 1;
    gameService->IsToolUsed() = true;
    board->RevealAllPipesWater();
}

void UndoBtn::OnBtnClicked() {
    if (!gameService || !dataService)
        return;
    // Comes before the stock check, so with nothing to undo the purchase pop-up does not open.
    if (gameService->MoveStackCount() == 0 || !ToolsFree()) {
        ResetIdle();
        return;
    }
    int stock = gameService->UndoStock();
    if (InBonusLevel()) {
        if (stock <= 0)
            return;
        UndoSteps();
        ChangeCount(-1);
        return;
    }
    if (stock <= 0) {
        OpenBuyPopup(PropsBuyUIType::Undo);
        ResetIdle();
        return;
    }
    StopBlink(false);
    UndoSteps();
    Board()->UpdateAllPipeCork();
    Board()->UpdateAllPipeLoopParticle();
    ChangeCount(-1);
    if (firebaseService) {
        firebaseService->OnPropUse(PropItemType::Undo);
        // The detailed event exists for two modes: a normal game sends the level and a daily
        // challenge its date. In other modes just the general event above goes out.
        if (gameService->GameMode() == GameMode::Normal)
            firebaseService->OnPropsUse("undo", dataService->UserData().Level);
        else if (gameService->GameMode() == GameMode::DailyChallenge)
            firebaseService->OnDailyPropsUse("daily_undo", dataService->DailyChallengeData().SelectDateString());
    }
    Achieve(AchieveRequestType::UseTools, 1);
    Achieve(AchieveRequestType::UseTools_Undo, 1);
    if (dogService) {
        dogService->ClearSpeak();
        dogService->SpeakEncourage1();
    }
    ResetIdle();
}

void UndoBtn::UpdateBtn() {
    int stock = gameService ? gameService->UndoStock() : 0;
    // A bonus level shows the count even at 0: there is nothing to buy there.
    SetLabel(true, InBonusLevel() ? std::to_string(stock) : StockText(stock), 28);
}

// A spend of -3 asks for three undos one by one and stops at the first refusal. Additions go
// straight to the saved user data, as does a spend when there is no game service.
void UndoBtn::ChangeCount(int amount) {
    // Spending goes through the game service: a bonus run spends its own undos.
    if (amount < 0 && gameService) {
        for (int i = 0; i < -amount; ++i)
            if (!gameService->TakeUndo())
                break;
    } else if (dataService) {
        dataService->UserData().Undo += amount;
    }
    UpdateBtn();
}
