#pragma once
// The game service as the board and its tubes see it: the mode and per-level state they read,
// the undo stack they push onto, and the win, dead-end and counter calls they make. The game
// service itself implements it; the locator owns that object. Read-write properties are
// reference accessors, read-only ones plain getters.
#include "engine/tween/Sequence.h"
#include "game/Service/GameMode.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class IGameService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // ---- Properties ---------------------------------------------------------------------
    virtual ::GameMode& GameMode() = 0;
    virtual bool& PipeAdded() = 0;
    virtual int& PipeAddCount() = 0;
    virtual int& MaxMove() = 0;
    virtual int& MoveLeft() = 0;
    // Set once the level's win has been handled; the board's win check stays false meanwhile.
    virtual bool AlreadyWon() const = 0;
    virtual bool& AutoPlayNext() = 0;
    // The prop-button blink; killed by the board and the tubes when a useful move appears.
    virtual eng::Sequence& blinkSq() = 0;
    virtual int MoveStackCount() const = 0;
    // The in-level screens' reads and writes: restarts and seconds since the fresh start (the
    // skip rule), whether a prop was used (the no-props reward), the paid answer and its replay.
    virtual int& LevelRestartCount() = 0;
    virtual float& levelStartCounter() = 0;
    virtual bool& IsToolUsed() = 0;
    virtual bool& UnlockedHint() = 0;
    virtual bool& IsHintShowing() = 0;

    // ---- Operations ---------------------------------------------------------------------
    virtual void LevelWin() = 0;
    virtual void LevelWinOnTheFirstTime() = 0;
    // Call before the pour animates: the move is on the undo stack from its first frame.
    virtual void PushMove(int from, int to, int pourCount, bool tap) = 0;
    virtual void ToolBlink() = 0;
    virtual void StartCountDown() = 0;
    virtual void CheckOutOfMove() = 0;
    virtual void ResetLevelPauseCounter() = 0;
    // Starts a level of `mode` (the game screen's entry starts the normal one).
    virtual void StartLevel(::GameMode mode) = 0;
    // The next level of the current mode (the end screen's Next).
    virtual void StartLevel(bool isRestart, bool isReplay) = 0;
    virtual void GameRestart(bool isReplay) = 0;
    // Takes the last pour off the undo stack and pours it back.
    virtual void PopMove() = 0;
    virtual void StartDcAutoPlay() = 0;
    virtual void EndDCAutoPlay() = 0;
};
