/*
 * Handles a press as a chain of checks, each ending the press early: services and tools, the
 * level's own extra tube, the limit, then the stock. Only a press that passes them all changes the
 * board, the game service's counters and the stock, and is then reported to achievements and
 * analytics.
 */
#include "game/UI/AddPipeBtn.h"

#include "game/Data/SpecialLevelData.h"
#include "game/Data/UserData.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"

// Null outside special levels, so callers use the result as their mode check too.
const SpecialLevelData* AddPipeBtn::SpecialRecord() const {
    if (!gameService || !dataService || gameService->GameMode() != GameMode::SpecialLevel)
        return nullptr;
    return dynamic_cast<const SpecialLevelData*>(&dataService->LevelData());
}

int AddPipeBtn::Limit() const {
    // A special level names its extra tube's size; elsewhere it grows to the board's capacity.
    if (const SpecialLevelData* special = SpecialRecord())
        return special->addPipeMaxVolume;
    PipeManager* board = Board();
    // Without a board the limit is 0, which a count of 0 already reaches, so the press ends at the
    // toast.
    return board ? board->pipeMaxVolume : 0;
}

bool AddPipeBtn::LevelHoldsItsExtraTube() const {
    const SpecialLevelData* special = SpecialRecord();
    // Nine entries in pipeDatas against eight in pipesMaxVolume mean the level brought its own
    // extra tube. Once the prop has set PipeAdded this answers false.
    return special && !gameService->PipeAdded() && special->pipeDatas.size() > special->pipesMaxVolume.size();
}

void AddPipeBtn::OnBtnClicked() {
    if (!gameService || !dataService || !ToolsFree())
        return;
    // A special level that comes with its extra tube filled has no room for the prop's.
    if (LevelHoldsItsExtraTube()) {
        Toast("hint_addpipe_present");
        return;
    }
    // The limit comes before the stock: a full extra tube is never sold again.
    if (gameService->PipeAddCount() >= Limit()) {
        Toast("hint_addpipe");
        return;
    }
    // Nothing has been changed or spent at this point; an empty stock only opens the purchase
    // popup.
    if (dataService->UserData().AddPipe <= 0) {
        OpenBuyPopup(PropsBuyUIType::AddPipe);
        ResetIdle();
        return;
    }
    StopBlink(true);
    PipeManager* board = Board();
    board->TryCancelSelectedPipe();
    board->AddNewPiecePipe(1);
    gameService->PipeAdded() = true;
    // This count is what the limit check compares: with a limit of 4, the fourth use brings it to
    // 4 and a fifth press gets the toast.
    gameService->PipeAddCount() += 1;
    board->RangePipes();
    ChangeCount(-1);
    gameService->IsToolUsed() = true;
    Achieve(AchieveRequestType::UseTools, 1);
    Achieve(AchieveRequestType::UseTools_AddPipe, 1);
    if (gameService->GameMode() == GameMode::DogLevel)
        Achieve(AchieveRequestType::useTools_DogLevel, 1);
    if (dogService)
        dogService->SpeakEncourage1();
    if (firebaseService) {
        firebaseService->OnPropUse(PropItemType::AddPipe);
        // Only normal and daily-challenge levels send the further events below; other modes stop
        // at OnPropUse.
        int level = dataService->UserData().Level;
        if (gameService->GameMode() == GameMode::Normal) {
            firebaseService->OnNormalLevelAddPipe(level);
            firebaseService->OnPropsUse("bottle", level);
        } else if (gameService->GameMode() == GameMode::DailyChallenge) {
            firebaseService->OnDailyPropsUse("daily_bottle", dataService->DailyChallengeData().SelectDateString());
        }
    }
    ResetIdle();
}

void AddPipeBtn::UpdateBtn() { SetLabel(true, StockText(dataService ? dataService->UserData().AddPipe : 0), 28); }

// The amount is signed and not clamped; OnBtnClicked checks for a positive stock before passing
// -1.
void AddPipeBtn::ChangeCount(int amount) {
    if (dataService)
        dataService->UserData().AddPipe += amount;
    UpdateBtn();
}
