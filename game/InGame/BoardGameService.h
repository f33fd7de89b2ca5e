#pragma once
// A game service that keeps only the per-level state the board reads and writes (mode, moves,
// the undo stack, the won flag) and does nothing on the calls it makes. The board host and the
// board tests derive from it to act on the calls they care about; the locator owns the object.
#include <vector>

#include "game/Data/Move.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IGameService.h"

class BoardGameService : public Vortan::VFramework::AbstractService, public IGameService {
public:
    ::GameMode Mode = ::GameMode::Normal;
    bool Added = false;
    int AddCount = 0;
    int Max = 0;
    int Left = 0;
    bool Won = false;
    bool Next = false;
    eng::Sequence Blink;
    std::vector<Move> Moves;
    int Restarts = 0;
    float StartCounter = 0;
    bool ToolUsed = false;
    bool HintUnlocked = false;
    bool HintShowing = false;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    ::GameMode& GameMode() override { return Mode; }
    bool& PipeAdded() override { return Added; }
    int& PipeAddCount() override { return AddCount; }
    int& MaxMove() override { return Max; }
    int& MoveLeft() override { return Left; }
    bool AlreadyWon() const override { return Won; }
    bool& AutoPlayNext() override { return Next; }
    eng::Sequence& blinkSq() override { return Blink; }
    int MoveStackCount() const override { return static_cast<int>(Moves.size()); }
    void PushMove(int from, int to, int count, bool tap) override { Moves.emplace_back(from, to, count, tap); }
    void LevelWin() override { Won = true; }
    void LevelWinOnTheFirstTime() override {}
    void ToolBlink() override {}
    void StartCountDown() override {}
    void CheckOutOfMove() override {}
    void ResetLevelPauseCounter() override {}
    int& LevelRestartCount() override { return Restarts; }
    float& levelStartCounter() override { return StartCounter; }
    bool& IsToolUsed() override { return ToolUsed; }
    bool& UnlockedHint() override { return HintUnlocked; }
    bool& IsHintShowing() override { return HintShowing; }
    void StartLevel(::GameMode mode) override { Mode = mode; }
    void StartLevel(bool, bool) override {}
    void GameRestart(bool) override { Moves.clear(); }
    void PopMove() override {
        if (!Moves.empty())
            Moves.pop_back();
    }
    void StartDcAutoPlay() override {}
    void EndDCAutoPlay() override {}
};
