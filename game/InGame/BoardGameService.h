/*
 * Keeps its state in public fields and hands much of it out by mutable reference through the
 * IGameService getters, so a test can set a field and the board sees it on its next read, and the
 * other way round. PushMove and PopMove edit the list that moveStack shows, LevelWin raises the
 * flag that AlreadyWon reports, and TakeUndo spends the stock that UndoStock reports. StartLevel
 * stores the mode and resets nothing else, so moves, flags and counts carry over unless the test
 * clears them.
 */
#pragma once
// A game service that keeps only the per-level state the board reads and writes (mode, moves,
// the undo stack, the won flag) and does nothing on the calls it makes. The board tests derive
// from it to act on the calls they care about; the locator owns the object. The game itself
// runs on GameManager.
#include "game/UI/ScreenByName.h"
#include <string>
#include <vector>

#include "game/Data/Move.h"
#include "game/Handler/SaveHandler.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IGameService.h"

class BoardGameService : public Vortan::VFramework::AbstractService, public IGameService {
public:
    ::GameMode Mode = ::GameMode::Normal;
    ::GameStatus State = ::GameStatus::Start;
    bool Added = false;
    int AddCount = 0;
    bool ToolUsed = false;
    int RestartCount = 0;
    ::SpecialLevelStatus SpStatus = ::SpecialLevelStatus::Normal;
    bool Hard = false;
    int Max = 0;
    int Left = 0;
    bool Won = false;
    bool WasRevived = false;
    bool HintUnlocked = false;
    bool Next = false;
    bool HintShowing = false;
    int Time = 0;
    int Test = 1;
    // Starts at zero, so TakeUndo refuses until a test puts some in stock.
    int Undos = 0;
    eng::Sequence Blink;
    // Runs from oldest to newest: PushMove appends at the back and PopMove takes from there.
    std::vector<Move> Moves;
    ::SaveHandler Saves{nullptr, this};

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    ::GameMode& GameMode() override { return Mode; }
    ::GameStatus GameState() const override { return State; }
    bool& PipeAdded() override { return Added; }
    int& PipeAddCount() override { return AddCount; }
    bool& IsToolUsed() override { return ToolUsed; }
    int& LevelRestartCount() override { return RestartCount; }
    ::LoseReason LoseReason() const override { return ::LoseReason::time; }
    ::SpecialLevelStatus& SpLevelStatus() override { return SpStatus; }
    bool& IsHardLevel() override { return Hard; }
    int& MaxMove() override { return Max; }
    int& MoveLeft() override { return Left; }
    bool AlreadyWon() const override { return Won; }
    bool& Revived() override { return WasRevived; }
    bool& UnlockedHint() override { return HintUnlocked; }
    bool& AutoPlayNext() override { return Next; }
    bool& IsHintShowing() override { return HintShowing; }
    // Nothing counts down here; the value changes only when someone writes the field or this
    // reference.
    int& TimeLeft() override { return Time; }
    float levelPauseCounter() const override { return 0; }
    float levelStartCounter() const override { return 0; }
    float levelFirstStepCounter() const override { return 0; }
    eng::Sequence& blinkSq() override { return Blink; }
    const std::string& Version() const override {
        // The caller gets a reference, so the string has to outlive the call; a plain local would
        // leave it dangling.
        static const std::string none;
        return none;
    }
    ::SaveHandler& SaveHandler() override { return Saves; }
    int& TestLevel() override { return Test; }
    const std::vector<Move>& moveStack() const override { return Moves; }
    int MoveStackCount() const override { return static_cast<int>(Moves.size()); }
    ::GameManagerMono* GameManagerMono() const override { return nullptr; }

    void Update() override {}
    void StartLevel(::GameMode mode) override { Mode = mode; }
    // This overload leaves Mode as it was, unlike the one that takes a mode.
    void StartLevel(bool, bool) override {}
    void ShowReview(ShowReviewType) override {}
    bool CanShowReview(ShowReviewType) override { return false; }
    // Raises the flag only. State is untouched, so GameState() does not turn to Won unless a test
    // sets it.
    void LevelWin() override { Won = true; }
    void LevelWinOnTheFirstTime() override {}
    void GameRestart(bool) override {}
    void GameRevived() override {}
    void PushMove(int from, int to, int count, bool tap) override { Moves.emplace_back(from, to, count, tap); }
    void PopMove() override {
        // pop_back on an empty vector is undefined behaviour, so a pop without a move to take back
        // does nothing.
        if (!Moves.empty())
            Moves.pop_back();
    }
    void ToolBlink() override {}
    void StartCountDown() override {}
    void StopCountDown() override {}
    void CheckOutOfMove() override {}
    void StartDcAutoPlay() override {}
    void EndDCAutoPlay() override {}
    void RestartBonusLevelWithTime(int) override {}
    // Opens the screen when its template exists; a stand-in has no normal level to go back to.
    bool OpenFollowUpScreen(const std::string& className) override { return ScreenByName::Open(className); }
    void WaitUntilNormalLevelDo(std::function<void()> action) override {
        // The action runs at once, before the call returns. An empty std::function would throw
        // when called, hence the check.
        if (action)
            action();
    }
    // The three counters above are constant zeros, so these resets have nothing to clear.
    void ResetLevelPauseCounter() override {}
    void ResetLevelStartCounter() override {}
    void ResetLevelFirstStepCounter() override {}
    void ResetChallengeLevelCountDown(float) override {}
    int UndoStock() const override { return Undos; }
    bool TakeUndo() override {
        // With a stock of 1 the first call returns true and leaves 0; the second returns false and
        // the stock stays at 0 rather than going negative.
        if (Undos <= 0)
            return false;
        --Undos;
        return true;
    }
};
