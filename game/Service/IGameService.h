#pragma once
// The game service: the life cycle of the level being played in every mode (start, restart,
// win, loss, revive), its undo stack, move and time limits, counters, the answer replay and
// the rating prompt. Screens, tubes and pop-ups reach it through the locator; the locator owns
// the one object. Read-write properties are reference accessors, read-only ones plain getters.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "game/Data/Move.h"
#include "game/Service/GameMode.h"
#include "game/Service/GameStatus.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class SaveHandler;
class GameManagerMono;

class IGameService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // ---- Properties ---------------------------------------------------------------------
    virtual ::GameMode& GameMode() = 0;
    virtual ::GameStatus GameState() const = 0;
    virtual bool& PipeAdded() = 0;
    // Units of capacity of the extra tube (one more per use of the add-tube prop).
    virtual int& PipeAddCount() = 0;
    virtual bool& IsToolUsed() = 0;
    virtual int& LevelRestartCount() = 0;
    virtual ::LoseReason LoseReason() const = 0;
    virtual ::SpecialLevelStatus& SpLevelStatus() = 0;
    virtual bool& IsHardLevel() = 0;
    // The daily challenge's move limit and the moves left of it.
    virtual int& MaxMove() = 0;
    virtual int& MoveLeft() = 0;
    // Set once the level's win has been handled; the board's win check stays false meanwhile.
    virtual bool AlreadyWon() const = 0;
    virtual bool& Revived() = 0;
    virtual bool& UnlockedHint() = 0;
    // The previous replayed pour has ended (the tube sets it when its pour has returned).
    virtual bool& AutoPlayNext() = 0;
    virtual bool& IsHintShowing() = 0;
    // Whole seconds left of the bonus run (also kept in the daily snapshot).
    virtual int& TimeLeft() = 0;
    // Seconds since the last input, since the fresh start, and while no move was made; they
    // stand still while another screen is over the game screen.
    virtual float levelPauseCounter() const = 0;
    virtual float levelStartCounter() const = 0;
    virtual float levelFirstStepCounter() const = 0;
    // The prop-button blink; killed by the board and the tubes when a useful move appears.
    virtual eng::Sequence& blinkSq() = 0;
    virtual const std::string& Version() const = 0;
    virtual ::SaveHandler& SaveHandler() = 0;
    // The current test level, 1 to 50.
    virtual int& TestLevel() = 0;
    // The undo stack, oldest move first: back() is the most recent pour.
    virtual const std::vector<Move>& moveStack() const = 0;
    virtual int MoveStackCount() const = 0;
    // The driver that steps the service each frame and resumes its routines; null before set-up.
    virtual ::GameManagerMono* GameManagerMono() const = 0;

    // ---- Operations ---------------------------------------------------------------------
    // Per frame, from the driver.
    virtual void Update() = 0;
    // Sets the mode, then starts its level fresh.
    virtual void StartLevel(::GameMode gameMode) = 0;
    // Starts the level of the current mode. `restart`: the same level again (no snapshot is
    // restored); `hintRestart`: the restarts that open and close the answer replay.
    virtual void StartLevel(bool restart, bool hintRestart) = 0;
    virtual void ShowReview(ShowReviewType reviewType) = 0;
    virtual bool CanShowReview(ShowReviewType reviewType) = 0;
    virtual void LevelWin() = 0;
    // The board saw the win, before its win effects.
    virtual void LevelWinOnTheFirstTime() = 0;
    // The winning pour: a normal win's lasting part (level, counters, coins) is kept now, so
    // the save at the end of this frame holds it; LevelWin shows it after the effects.
    virtual void RecordWin() {}
    // The coins the recorded win paid, once (then none), for the end screen to show.
    virtual std::optional<int> TakeWinCoins() { return std::nullopt; }
    // Nothing happens on an untouched level unless `hintRestart`.
    virtual void GameRestart(bool hintRestart) = 0;
    // The daily revive: three more moves.
    virtual void GameRevived() = 0;
    // Call before the pour animates: the move is on the undo stack from its first frame.
    virtual void PushMove(int from, int to, int pourCount, bool tap) = 0;
    // Undoes the most recent pour; the caller checks the stack is not empty and no tube moves.
    virtual void PopMove() = 0;
    virtual void ToolBlink() = 0;
    // The bonus run's one-second count-down, from the first pour (and after a continue).
    virtual void StartCountDown() = 0;
    virtual void StopCountDown() = 0;
    // The daily move-limit test, after each pour that did not win.
    virtual void CheckOutOfMove() = 0;
    // The answer replay: touches the stored solution's tubes; the end restarts the level.
    virtual void StartDcAutoPlay() = 0;
    virtual void EndDCAutoPlay() = 0;
    // The bonus run goes on with `addTime` more seconds.
    virtual void RestartBonusLevelWithTime(int addTime) = 0;
    // Opens the screen that follows a level end, a time-out or an announcement, by its class
    // name. A screen that cannot open (no template in this build) is logged and the player is
    // taken back to the normal level, so no mode is ever left without a way out. False then.
    virtual bool OpenFollowUpScreen(const std::string& className) = 0;
    // Runs `action` once the game is in Normal mode and the game screen is current.
    virtual void WaitUntilNormalLevelDo(std::function<void()> action) = 0;
    virtual void ResetLevelPauseCounter() = 0;
    virtual void ResetLevelStartCounter() = 0;
    virtual void ResetLevelFirstStepCounter() = 0;
    // The challenge revive: both challenge count-downs pause with `time` more seconds.
    virtual void ResetChallengeLevelCountDown(float time) = 0;

    // ---- The undo stock of the current mode ----------------------------------------------
    // What the undo button shows and spends: the run's own undos in a bonus run, the player's
    // stock (UserData.Undo) in every other mode.
    virtual int UndoStock() const = 0;
    // Spends one undo of that stock; false when it is empty.
    virtual bool TakeUndo() = 0;
};
