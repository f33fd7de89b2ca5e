#pragma once
// The game service (IGameService): the level being played in every mode, from its start to
// its win or loss, with the undo stack, the limits and counters, the answer replay, the
// tutorial and the rating prompt. One object, created at start-up and owned by the locator.
//
// Sections (one file each): GameManager.cpp set-up and the starts of every mode;
// GameManagerEnd.cpp win, loss and revive; GameManagerPlay.cpp undo, restart, replay, blink
// and tutorial; GameManagerTime.cpp the per-frame work, texts, count-downs and rating prompt.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/task/TaskHandle.h"
#include "game/Handler/SaveHandler.h"
#include "game/Manager/GameManagerMono.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IGameService.h"
#include "game/Data/SpecialLevelType.h"
#include "game/Experiment/ExperimentGroup.h"
#include "game/Service/LevelReadResult.h"
#include "packages/com.vortan.ui/Runtime/PanelType.h"

class IUIService;
class IDataService;
class IFirebaseService;
class IAudioService;
class IDailyService;
class ILocalizationService;
class IADService;
class IExperimentService;
class ITimerSystemService;
class IAchievementService;
class IDogService;
class ICountDownService;
class PipeManager;
class GameUIForm;
struct FocusSaveEvent;
namespace Vortan::UI::Panels {
class AbstractUIPanel;
}

class FacebookHandler;

class GameManager : public Vortan::VFramework::AbstractService, public IGameService {
public:
    static constexpr int MaxTestLevel = 50;
    static constexpr int BonusRunUndos = 5;

    GameManager();
    ~GameManager() override;

    // ---- Life cycle ---------------------------------------------------------------------
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void Init() override;
    void Start() override;
    void DeInit() override {}

    // Where milestone events go: the install-attribution SDK unless a test listens instead.
    std::function<void(const std::string& token)> TrackAttribution;
    // The random source of the bonus draw; the game's shared one unless a test gives its own.
    eng::Random* random = &eng::Random::Default();

    // ---- IGameService properties ----------------------------------------------------------
    ::GameMode& GameMode() override { return m_GameMode; }
    ::GameStatus GameState() const override { return m_GameState; }
    bool& PipeAdded() override { return m_PipeAdded; }
    int& PipeAddCount() override { return m_PipeAddCount; }
    bool& IsToolUsed() override { return m_IsToolUsed; }
    int& LevelRestartCount() override { return m_LevelRestartCount; }
    ::LoseReason LoseReason() const override { return m_LoseReason; }
    ::SpecialLevelStatus& SpLevelStatus() override { return m_SpLevelStatus; }
    bool& IsHardLevel() override { return m_IsHardLevel; }
    int& MaxMove() override { return m_MaxMove; }
    int& MoveLeft() override { return m_MoveLeft; }
    bool AlreadyWon() const override { return m_AlreadyWon; }
    bool& Revived() override { return m_Revived; }
    bool& UnlockedHint() override { return m_UnlockedHint; }
    bool& AutoPlayNext() override { return m_AutoPlayNext; }
    bool& IsHintShowing() override { return m_IsHintShowing; }
    int& TimeLeft() override { return m_TimeLeft; }
    float levelPauseCounter() const override { return m_LevelPauseCounter; }
    float levelStartCounter() const override { return m_LevelStartCounter; }
    float levelFirstStepCounter() const override { return m_LevelFirstStepCounter; }
    eng::Sequence& blinkSq() override { return m_BlinkSq; }
    const std::string& Version() const override { return m_Version; }
    ::SaveHandler& SaveHandler() override { return *m_SaveHandler; }
    int& TestLevel() override { return m_TestLevel; }
    const std::vector<Move>& moveStack() const override { return m_MoveStack; }
    int MoveStackCount() const override { return static_cast<int>(m_MoveStack.size()); }
    ::GameManagerMono* GameManagerMono() const override { return m_Mono.Get(); }

    // Read by tests and the debug panel.
    bool LevelFirstStart() const { return m_LevelFirstStart; }
    bool AutoPlay() const { return m_AutoPlay; }
    bool CountDownStarted() const { return m_CountDownStarted; }
    int ChallengeSceneNum() const { return m_ChallengeSceneNum; }
    int BonusUndoCount() const { return m_BonusUndo; }

    // ---- IGameService operations ----------------------------------------------------------
    void Update() override;
    void StartLevel(::GameMode gameMode) override;
    void StartLevel(bool restart, bool hintRestart) override;
    void ShowReview(ShowReviewType reviewType) override;
    bool CanShowReview(ShowReviewType reviewType) override;
    void LevelWin() override;
    void LevelWinOnTheFirstTime() override;
    void RecordWin() override;
    std::optional<int> TakeWinCoins() override;
    void GameRestart(bool hintRestart) override;
    void GameRevived() override;
    void PushMove(int from, int to, int pourCount, bool tap) override;
    void PopMove() override;
    void ToolBlink() override;
    void StartCountDown() override;
    void StopCountDown() override;
    void CheckOutOfMove() override;
    void StartDcAutoPlay() override;
    void EndDCAutoPlay() override;
    void RestartBonusLevelWithTime(int addTime) override;
    bool OpenFollowUpScreen(const std::string& className) override;
    void WaitUntilNormalLevelDo(std::function<void()> action) override;
    void ResetLevelPauseCounter() override { m_LevelPauseCounter = 0; }
    void ResetLevelStartCounter() override { m_LevelStartCounter = 0; }
    void ResetLevelFirstStepCounter() override { m_LevelFirstStepCounter = 0; }
    void ResetChallengeLevelCountDown(float time) override;
    int UndoStock() const override;
    bool TakeUndo() override;

    // ---- Texts, count-downs, time-outs, tutorial -------------------------------------------
    void UpdateMoveText();
    void UpdateDateText();
    void UpdateTimeText();
    void InitChallengeLevelCountDown(float time);
    void InitChallengeSceneCountDown(float time);
    void OnTimeOut();
    void OnChallengeLevelOutOfTime();

    // ---- The special levels' limits (a time limit or a move limit by the level's kind) -----
    // A time-limited special level has 30 s plus 5 s for each step of its stored solution, on
    // the count-down "SpecialLevel" shown by the level clock; a move-limited one has its stored
    // solution's steps plus SpecialMoveMargin, shown by the move counter. Running out loses the
    // level: the quit pop-up offers to leave, and closing it plays the level again.
    static constexpr const char* SpecialClockId = "SpecialLevel";
    static constexpr int SpecialMoveMargin = 5;
    static constexpr int SpecialTimeBase = 30;
    static constexpr int SpecialTimePerStep = 5;
    static int SpecialTimeLimit(int minSteps) { return SpecialTimeBase + SpecialTimePerStep * std::max(0, minSteps); }
    static int SpecialMoveLimit(int minSteps) { return std::max(0, minSteps) + SpecialMoveMargin; }
    SpecialLevelType SpecialLimit() const { return m_SpecialLimit; }
    bool SpecialLimitLost() const { return m_SpecialLost; }

    void GuideHandler(int level);
    void HideGuide();
    void SetTools(bool on);
    // The pet level file's line of the day: three blocks of 366 lines, one per level of the day.
    static int DogLevelLine(int dogLevel, int dayOfYear);
    // "{0}:{1:D2}" of minutes (0 to 59) and seconds.
    static std::string TimeString(int seconds);

private:
    // The limits' steps: every start drops the last level's limit, a special start sets its own.
    void ClearSpecialLimit();
    void StartSpecialLimit();
    bool MoveLimited() const { return m_GameMode == ::GameMode::SpecialLevel && m_SpecialLimit == SpecialLevelType::MoveLimit; }
    // True (and the level lost) when the last pour spent the last move.
    bool CheckSpecialOutOfMove();
    void OnSpecialOutOfTime();
    void LoseSpecialLevel();
    // Once the quit pop-up of a lost level has shown and closed without a quit, the level starts again.
    void PollSpecialRetry();
    void FetchServices();
    void CreateMono();
    void SetPlatformValues();
    void ReadSnapshotsAndListen();
    void OnFocusSave(const FocusSaveEvent& e);
    PipeManager* Board() const;
    GameUIForm* GameUI() const;
    bool GameScreenIsCurrent() const;
    void ClearLevelState();
    // The text of a localisation key; the key itself without the localisation service.
    std::string Localised(const char* key) const;
    // Reads the level through `read`; a line that cannot be read is logged and `fallback`
    // read instead, so the board never sits on a half-set-up level. False when both fail.
    bool ReadOrFallBack(const std::string& what, const std::function<LevelReadResult()>& read,
                        const std::function<LevelReadResult()>& fallback);
    void ApplyCurrentSkins();
    void StartNormalLevel(int level, bool restart);
    void StartDailyChallenge(bool restart, bool hintRestart);
    void StartDogLevel(int level, bool restart);
    void StartSpecialLevel(int level, bool restart);
    void StartBonusLevel(bool restart);
    void StartTestLevel(int level, bool restart);
    void StartChallengeLevel(int level, bool restart);
    void LoadChallengeLevelScene(int scene);
    void NormalWin();
    void DailyWin();
    void DogWin();
    void SpecialWin();
    void BonusWin();
    void ChallengeSceneWin();
    void SendAttribution(int level);
    void StartDelayedAutoPlayEnd();
    eng::TaskHandle StartRoutine(eng::Task<void> routine);
    eng::Task<void> WaitUntilNormalLevelRoutine(std::function<void()> action);
    eng::Task<void> CountDownRoutine();
    eng::Task<void> AutoPlayRoutine();
    eng::Task<void> DelayedAutoPlayEnd();
    // Opens a level end's or a time-out's follow-up screen by its class (OpenFollowUpScreen).
    template <class T>
    void OpenScreen() {
        OpenScreen(Vortan::UI::PanelType::Of<T>().Name);
    }
    void OpenScreen(const std::string& className);
    // Leaves whatever mode runs for the normal level at the player's record, on the game screen.
    void ReturnToNormalLevel();

    IUIService* uiService = nullptr;
    IDataService* dataService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    IAudioService* audioService = nullptr;
    IDailyService* dailyService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IExperimentService* experimentService = nullptr;
    ITimerSystemService* timerSystemService = nullptr;
    IAchievementService* achievementService = nullptr;
    IDogService* dogService = nullptr;
    ICountDownService* countDownService = nullptr;

    ::GameMode m_GameMode = ::GameMode::Normal;
    ::GameStatus m_GameState = ::GameStatus::Start;
    bool m_PipeAdded = false;
    int m_PipeAddCount = 0;
    bool m_IsToolUsed = false;
    bool m_LevelFirstStart = true;
    int m_LevelRestartCount = 0;
    ::LoseReason m_LoseReason = ::LoseReason::time;
    ::SpecialLevelStatus m_SpLevelStatus = ::SpecialLevelStatus::Normal;
    bool m_IsHardLevel = false;
    int m_MaxMove = 0;
    int m_MoveLeft = 0;
    bool m_AlreadyWon = false;
    // The normal win recorded at its winning pour (RecordWin): the level won, whether the
    // rating prompt comes first, and the coins it paid until the end screen takes them.
    bool m_WinRecorded = false;
    int m_WonLevel = 0;
    bool m_WinShowsReview = false;
    std::optional<int> m_WinCoins;
    bool m_Revived = false;
    bool m_UnlockedHint = false;
    bool m_AutoPlay = false;
    bool m_AutoPlayNext = false;
    bool m_IsHintShowing = false;
    int m_TimeLeft = 0;
    bool m_CountDownStarted = false;
    float m_LevelPauseCounter = 0;
    float m_LevelStartCounter = 0;
    float m_LevelFirstStepCounter = 0;
    int m_ChallengeSceneNum = 0;
    SpecialLevelType m_SpecialLimit = SpecialLevelType::Default;
    bool m_SpecialLost = false;
    // The lost level's quit pop-up was asked for, and has covered the game screen.
    bool m_RetryArmed = false;
    bool m_RetryCovered = false;
    int m_BonusUndo = 0;
    eng::Sequence m_BlinkSq;
    std::vector<Move> m_MoveStack;
    std::string m_Version;
    std::unique_ptr<::SaveHandler> m_SaveHandler;
    int m_TestLevel = 1;
    eng::Handle<::GameManagerMono> m_Mono;
    bool m_FocusRegistered = false;
    eng::TaskHandle m_CountDownCo;
    eng::TaskHandle m_AutoPlayCo;
    eng::TaskHandle m_AutoPlayEndCo;
    std::unique_ptr<FacebookHandler> m_Social;
};
