/*
 * Runs the start of a level by game mode and keeps the state of the level being played. Start-up
 * finds the data and UI services, makes the scene component and sets up the snapshot handler;
 * Start fetches the remaining services. StartLevel then picks a mode's start from m_GameMode. The
 * mode starts share one path: clear the level state, have the data service read a record (with a
 * fallback), load a snapshot in the modes that keep one, rebuild the board from the service's
 * current LevelData and refresh the screen. Snapshots are written when the data service announces
 * a focus save.
 */
#include "game/Manager/GameManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/Experiment/NewUserRetainExperiment.h"
#include "game/Experiment/RemoveDogExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Manager/DataManager.h"
#include "game/PopMsg/PopMsgSystem.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IDailyService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/ITimerSystemService.h"
#include "game/Service/IUIService.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "packages/com.vortan.ui/Runtime/UISettings.h"
#include "game/Adjust/AdjustSdk.h"
#include "game/Experiment/ExperimentAnalytics.h"
#include "game/Handler/FacebookHandler.h"

using V::RedDot::RedDotSystem;

GameManager::GameManager() {
    TrackAttribution = [](const std::string& token) { Vortan::Attribution::AdjustSdk::TrackEvent(token); };
}

// The scene component can outlive this object, so its back pointer is cleared first. The event is
// unregistered only when it was registered and the locator still exists; this may run after the
// locator is gone.
GameManager::~GameManager() {
    if (::GameManagerMono* mono = m_Mono.Get())
        mono->SetGameService(nullptr);
    if (m_FocusRegistered && MainServiceLocator::Exists())
        MainServiceLocator::I().GetEvents().UnRegister<FocusSaveEvent>(this, &GameManager::OnFocusSave);
}

// ---- Set-up --------------------------------------------------------------------------------

eng::Task<void> GameManager::InitAsync(Vortan::VFramework::IProgress*) {
    // The same steps as Init, with a frame between them; a step added to one belongs in the other.
    // The data service comes first because the snapshot handler is built with its pointer.
    dataService = FindMainService<IDataService>();
    uiService = FindMainService<IUIService>();
    co_await eng::Scheduler::NextFrame();
    CreateMono();
    co_await eng::Scheduler::NextFrame();
    SetPlatformValues();
    co_await eng::Scheduler::NextFrame();
    ReadSnapshotsAndListen();
}

void GameManager::Init() {
    dataService = FindMainService<IDataService>();
    uiService = FindMainService<IUIService>();
    CreateMono();
    SetPlatformValues();
    ReadSnapshotsAndListen();
}

void GameManager::SetPlatformValues() {
    // The social SDK starts before the snapshots are read, and lives as long as the service.
    if (!m_Social)
        m_Social = std::make_unique<FacebookHandler>();
    m_Version = eng::Application::Version();
    eng::Application::SetTargetFrameRate(60);
}

// The four snapshot records, and the focus-save event that takes a snapshot for the life of
// the process.
void GameManager::ReadSnapshotsAndListen() {
    // Made anew on each call, with the dataService pointer as it is now. The flag below keeps a
    // second call from registering the event twice.
    m_SaveHandler = std::make_unique<::SaveHandler>(dataService, this);
    m_SaveHandler->ReadAll();
    if (!m_FocusRegistered && MainServiceLocator::Exists()) {
        MainServiceLocator::I().GetEvents().Register<FocusSaveEvent>(this, &GameManager::OnFocusSave);
        m_FocusRegistered = true;
    }
}

// Does nothing when the component is there already or no scene runs. Without it StartRoutine uses
// the scheduler directly.
void GameManager::CreateMono() {
    if (m_Mono.Get() || !eng::Scene::CurrentOrNull())
        return;
    m_Mono = ::GameManagerMono::Create<::GameManagerMono>("GameManagerMono", this);
}

void GameManager::Start() {
    // The listener below needs the concrete DataManager; with another data service the cast gives
    // null and no listener is set.
    FetchServices();
    // The first save of the run that fails tells the player, once, that progress is not kept.
    if (auto* data = dynamic_cast<DataManager*>(dataService))
        data->SetSaveFailureListener([this](const std::filesystem::path&) { PopMsgSystem::I().Show(Localised("hint_savefailed")); });
}

// Keeps the two pointers that initialisation found and looks the others up again. The level starts
// test those others before use, but they rely on dataService and m_SaveHandler being set.
void GameManager::FetchServices() {
    if (!dataService)
        dataService = FindMainService<IDataService>();
    if (!uiService)
        uiService = FindMainService<IUIService>();
    firebaseService = FindMainService<IFirebaseService>();
    dailyService = FindMainService<IDailyService>();
    localizationService = FindMainService<ILocalizationService>();
    audioService = FindMainService<IAudioService>();
    adService = FindMainService<IADService>();
    experimentService = FindMainService<IExperimentService>();
    timerSystemService = FindMainService<ITimerSystemService>();
    achievementService = FindMainService<IAchievementService>();
    dogService = FindMainService<IDogService>();
    countDownService = FindMainService<ICountDownService>();
    // Covers a level start that comes before any initialisation: the starts call the handler
    // without testing it. Here it is only built; ReadAll and the event registration stay with
    // ReadSnapshotsAndListen.
    if (!m_SaveHandler)
        m_SaveHandler = std::make_unique<::SaveHandler>(dataService, this);
}

void GameManager::OnFocusSave(const FocusSaveEvent&) {
    // A recorded win's sorted board is no snapshot of the level now due.
    if (m_SaveHandler && !m_WinRecorded)
        m_SaveHandler->Save();
}

// ---- Helpers -------------------------------------------------------------------------------

PipeManager* GameManager::Board() const { return PipeManager::I(); }

GameUIForm* GameManager::GameUI() const {
    PipeManager* board = Board();
    return board ? board->GameUI() : nullptr;
}

// False as well when there is no board or the board has no game screen, so waiting code simply
// keeps waiting.
bool GameManager::GameScreenIsCurrent() const {
    GameUIForm* game = GameUI();
    if (!game)
        return false;
    // The cast gives both branches of the conditional one pointer type; the global manager stands
    // in when no UI service was found.
    return game->IsCurrentIn(uiService ? static_cast<Vortan::UI::IUIManager*>(uiService) : Vortan::UI::UIManager::I());
}

// Prefers the scene component as the routine's host; without one, as in a run with no scene, the
// current scheduler takes it.
eng::TaskHandle GameManager::StartRoutine(eng::Task<void> routine) {
    if (::GameManagerMono* mono = m_Mono.Get())
        return mono->StartRoutine(std::move(routine));
    return eng::Scheduler::Current().Start(std::move(routine));
}

void GameManager::OpenScreen(const std::string& className) { OpenFollowUpScreen(className); }

// True only when the named screen opened. On false the caller must not count on the old mode: a
// side mode has by then been left and the normal level started.
bool GameManager::OpenFollowUpScreen(const std::string& className) {
    if (ScreenByName::Open(className, "UI"))
        return true;
    // The normal level is the way home: a side mode whose next screen is missing goes there.
    if (m_GameMode == ::GameMode::Normal)
        return false;
    eng::Log::Warning("GameManager: " + className + " cannot open; back to the normal level");
    ReturnToNormalLevel();
    return false;
}

// Leaves a side mode for good. Its countdowns are stopped before the new start because
// StartNormalLevel removes no watch, and one left running could end during the normal level.
void GameManager::ReturnToNormalLevel() {
    StopCountDown();
    // The ids under which the challenge's overall limit and its scene limit are watched. Both may
    // run at once, so each is looked up on its own.
    if (countDownService)
        for (const char* id : {"ChallengeLevel", "ChallengeLevelScene"})
            if (countDownService->IsCountDownExist(id))
                countDownService->StopAndRemoveWatch(id);
    // Closes what lies above the game screen and keeps that screen itself; skipped when there is
    // no game screen to stop at.
    if (auto* ui = Vortan::UI::UIManager::I(); ui && GameUI())
        ui->CloseUntil(Vortan::UI::PanelType::Of<GameUIForm>(), false);
    StartLevel(::GameMode::Normal);
    // A mode may have faded the board out on its way to the follow-up: the normal level shows.
    if (GameUIForm* game = GameUI())
        game->GameUIFadeIn(::GameMode::Normal);
}

// Without a localization service the key itself is shown, so callers always get a text.
std::string GameManager::Localised(const char* key) const {
    return localizationService ? localizationService->GetText(key) : std::string(key);
}

// Must run before a snapshot is loaded, since loading can put moves back that this would wipe.
// Clearing m_WinRecorded also lets OnFocusSave take snapshots again. m_UnlockedHint is not touched
// here: the normal and daily starts decide on it themselves.
void GameManager::ClearLevelState() {
    m_AlreadyWon = false;
    m_WinRecorded = false;
    m_WinCoins.reset();
    m_PipeAdded = false;
    m_PipeAddCount = 0;
    m_IsToolUsed = false;
    m_MoveStack.clear();
}

// Returns true when either reader made a level current. On false the mode starts return before
// they rebuild the board, so the tubes on screen stay. `what` is only the log's name for the
// level.
bool GameManager::ReadOrFallBack(const std::string& what, const std::function<LevelReadResult()>& read,
                                 const std::function<LevelReadResult()>& fallback) {
    LevelReadResult result = read();
    if (result)
        return true;
    eng::Log::Error(what + " could not be read (" + result.Message + "); playing its fallback level");
    LevelReadResult second = fallback();
    if (second)
        return true;
    eng::Log::Error(what + ": the fallback level could not be read either (" + second.Message +
                    "); the board is left as it was");
    return false;
}

// Each skin is applied only if the shop names a current one; otherwise the look stays as it is.
// The background does not depend on a board being there.
void GameManager::ApplyCurrentSkins() {
    if (!dataService)
        return;
    ::ShopData& shop = dataService->ShopData();
    if (PipeManager* board = Board())
        if (PipeSkinData* skin = shop.GetCurrentPipeSkinData())
            board->ChangePipesSkin(*skin);
    if (BackgroundData* background = shop.GetCurrentBackgroundData())
        UIManagerExtension::ChangeBackground(Vortan::UI::UIManager::I(), *background);
}

// May run `action` at once, inside the caller, when the game screen already shows the normal
// level. Otherwise it runs later from a routine, so whatever `action` captures must live until
// then.
void GameManager::WaitUntilNormalLevelDo(std::function<void()> action) {
    if (m_GameMode == ::GameMode::Normal && GameScreenIsCurrent()) {
        action();
        return;
    }
    StartRoutine(WaitUntilNormalLevelRoutine(std::move(action)));
}

eng::Task<void> GameManager::WaitUntilNormalLevelRoutine(std::function<void()> action) {
    // Polls twice a second, so the action comes up to about half a second after the screen is
    // ready. Nothing waits between the last test and the call, so mode and screen still hold when
    // it runs.
    while (!(m_GameMode == ::GameMode::Normal && GameScreenIsCurrent()))
        co_await eng::Scheduler::Delay(0.5);
    action();
}

// ---- Starts --------------------------------------------------------------------------------

void GameManager::StartLevel(::GameMode gameMode) {
    // Set first, because the overload below reads the mode from this field. Two false flags mean a
    // fresh start: counters go back to zero and the mode may load its snapshot.
    m_GameMode = gameMode;
    StartLevel(false, false);
}

// Starts or replays the level of the current mode. `restart` keeps the normal, daily, pet and
// special starts from loading a snapshot; `hintRestart` reaches only the daily challenge, where it
// holds back the start event and the achievement refresh. Either flag keeps the start and restart
// counters.
void GameManager::StartLevel(bool restart, bool hintRestart) {
    // A start may come before the services were fetched; the code below uses dataService without a
    // further test.
    if (!dataService)
        FetchServices();
    m_GameState = ::GameStatus::Start;
    if (timerSystemService)
        timerSystemService->StartTimer();
    RedDotSystem& dots = RedDotSystem::I();
    dots.NotifyAll(RedDotType::ShopPipe);
    dots.NotifyAll(RedDotType::DailyEvent);
    dots.NotifyAll(RedDotType::ShopBackground);
    ::UserData& user = dataService->UserData();
    switch (m_GameMode) {
    case ::GameMode::Normal:
        StartNormalLevel(user.Level, restart);
        break;
    case ::GameMode::DailyChallenge:
        StartDailyChallenge(restart, hintRestart);
        break;
    case ::GameMode::DogLevel:
        StartDogLevel(user.dogLevel, restart);
        break;
    case ::GameMode::SpecialLevel:
        // A side status left from an earlier special level must not carry over into this start.
        m_SpLevelStatus = ::SpecialLevelStatus::Normal;
        StartSpecialLevel(user.specialLevel, restart);
        break;
    case ::GameMode::BonusLevel:
        StartBonusLevel(restart);
        break;
    case ::GameMode::TestLevel:
        // The restart flags are not passed on: the test and challenge starts take no notice of
        // them.
        StartTestLevel(m_TestLevel, false);
        break;
    // Reads no level here; only the shared steps before and after the switch run.
    case ::GameMode::NewLevel:
        break;
    case ::GameMode::ChallengeLevel:
        StartChallengeLevel(user.challengeLevel, false);
        break;
    }
    m_LevelPauseCounter = 0;
    m_LevelFirstStepCounter = 0;
    // A replay belongs to the same attempt at the level, so these two counters go on; the two
    // above start over each time.
    if (!restart && !hintRestart) {
        m_LevelStartCounter = 0;
        m_LevelRestartCount = 0;
    }
    if (GameUIForm* game = GameUI())
        game->CheckAndSetSkipBtn();
    if (dogService)
        dogService->ResetStarSpeak4Count();
    // Cleared last, because StartNormalLevel reads it: the run's first start still sees the flag's
    // initial value.
    m_LevelFirstStart = false;
}

// Starts a normal level, from a snapshot if one loads and `restart` is false. The order matters:
// the state is cleared, the record read, the snapshot loaded, and only then is the board built
// from LevelData.
void GameManager::StartNormalLevel(int level, bool restart) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    ::UserData& user = dataService->UserData();
    if (board)
        board->RevealLevel = false;
    // Level 10 is the first to unlock the daily challenge and level 11 the first to unlock the
    // pet. The stored flags make each toast a single event, even for a player who is already far
    // past these levels.
    if (level > 9 && m_GameMode == ::GameMode::Normal) {
        if (!user.DCUnlocked) {
            user.DCUnlocked = true;
            WaitUntilNormalLevelDo([this] { PopMsgSystem::I().Show(Localised("dc_unlocked")); });
        }
        // The pet comes with its service: until one is registered nothing announces it, and the
        // flag stays down so that the toast and the pet arrive together.
        if (level > 10 && !user.dogUnlocked && dogService) {
            user.dogUnlocked = true;
            WaitUntilNormalLevelDo([this] { PopMsgSystem::I().Show(Localised("dog_unlocked")); });
        }
    }
    m_AutoPlay = false;
    if (game) {
        game->SetUICG(::GameMode::Normal);
        game->CloseAnswerHint();
    }
    ClearLevelState();
    // Stored before the read, so the record holds the requested level even when a fallback level
    // is played.
    user.Level = level;
    IDataService* data = dataService;
    // Groups A and B play their own level sets; without a service or in another group the regular
    // set is read.
    const ExperimentGroup levelSet = ExperimentAnalytics::GroupOf<NewLevelExperiment>(experimentService);
    std::function<LevelReadResult()> read = [data, level] { return data->ReadLevel(level); };
    if (levelSet == ExperimentGroup::B)
        read = [data, level] { return data->ReadNewLevelB(level); };
    else if (levelSet == ExperimentGroup::A)
        read = [data, level] { return data->ReadNewLevelA(level); };
    // Falls back in two steps: the same number from the regular set, then level 1. For level 40 in
    // group B that is ReadNewLevelB(40), ReadLevel(40), ReadLevel(1). Outside the groups the
    // second step repeats the first read.
    const bool read1 = ReadOrFallBack("Normal level " + std::to_string(level), read, [data, level] {
        LevelReadResult wrapped = data->ReadLevel(level);
        return wrapped ? wrapped : data->ReadLevel(1);
    });
    m_IsHardLevel = false;
    if (!read1)
        return;
    bool restored = false;
    // A restart skips the snapshot, which would bring back the board being left, and keeps
    // m_UnlockedHint as it was.
    if (!restart) {
        restored = m_SaveHandler->Load();
        m_UnlockedHint = false;
        if (!restored && firebaseService)
            firebaseService->OnLevelStart(level);
    }
    ApplyCurrentSkins();
    if (board) {
        board->Init();
        board->InitNewPipe(dataService->LevelData());
    }
    GuideHandler(level);
    if (game) {
        if (LocalizedText* text = game->LevelText.Get())
            text->SetKey("level", {std::to_string(level)});
        game->UpdateAllToolButtons();
    }
    if (dailyService)
        dailyService->CheckRefresh();
    if (dogService)
        dogService->DogFadeIn();
    if (!restart) {
        if (!restored && dogService)
            dogService->ResetLevelSpeak();
        if (achievementService)
            achievementService->RefreshAllLevelAchieve();
    }
    // Neither the first start of the run nor a restored level is reported, but a restart is. A
    // showing hint holds back the level-start event only; the experiment's own event is still
    // sent.
    if (!m_LevelFirstStart && !restored && firebaseService) {
        if (!m_IsHintShowing)
            firebaseService->OnNormalLevelStart(level);
        if (experimentService)
            ExperimentAnalytics::LevelStart(*firebaseService, *experimentService, level);
    }
}

// Starts the challenge of the selected day, with limited moves and time. Both limits come from the
// level record unless a snapshot brings back a game in progress.
void GameManager::StartDailyChallenge(bool restart, bool hintRestart) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    if (board)
        board->RevealLevel = false;
    m_AutoPlay = false;
    m_Revived = false;
    if (game) {
        game->SetUICG(::GameMode::DailyChallenge);
        game->CloseAnswerHint();
    }
    ClearLevelState();
    m_UnlockedHint = false;
    IDataService* data = dataService;
    // The chosen day's number in the year is also its level number; if that level cannot be read,
    // the one for day 1 is played.
    const int day = data->DailyChallengeData().DayOfYear;
    if (!ReadOrFallBack("Daily challenge level " + std::to_string(day),
                        [data, day] { return data->ReadDailyChallengeLevel(day); },
                        [data] { return data->ReadDailyChallengeLevel(1); }))
        return;
    // Two moves more than the level's minSteps: with minSteps 12 the player gets 14.
    m_MaxMove = data->LevelData().minSteps + 2;
    bool restored = false;
    if (!restart)
        restored = m_SaveHandler->Load();
    // A plain restart is reported as another start; a restored game or a restart for a hint is
    // not.
    if (!restored && !hintRestart && firebaseService)
        firebaseService->OnDailyStart(data->DailyChallengeData().SelectDateString());
    // Counted after the load, because ClearLevelState left the stack empty and a snapshot may have
    // filled it: 14 allowed moves with 5 restored leave 9.
    m_MoveLeft = m_MaxMove - MoveStackCount();
    if (board) {
        board->Init();
        board->InitPipes(data->LevelData());
    }
    HideGuide();
    SetTools(true);
    // Ten for each tube, less 20: 14 tubes give 120. The board must be built by now for its count
    // to be right; without a board the record's tubes are counted. A restored game keeps the time
    // it had.
    if (!restored)
        m_TimeLeft = (board ? board->PipeCount() : static_cast<int>(data->LevelData().pipeDatas.size())) * 10 - 20;
    m_CountDownStarted = false;
    UpdateDateText();
    UpdateMoveText();
    UpdateTimeText();
    if (game)
        game->UpdateAllToolButtons();
    if (dogService)
        dogService->UpdateDogState();
    if (!restart && !hintRestart && achievementService)
        achievementService->RefreshAllLevelAchieve();
}

// The file holds three blocks of 366 lines, starting at 1, 367 and 733; dogLevel % 3 picks the
// block and the day the line in it. Level 5 on day 40 gives 5 % 3 = 2, so 367 + 40 = 407. Day 366
// wraps to 0 and takes the block's first line.
int GameManager::DogLevelLine(int dogLevel, int dayOfYear) {
    const int k = dogLevel % 3;
    const int block = k == 1 ? 1 : k == 2 ? 367 : 733;
    return dayOfYear % 366 + block;
}

void GameManager::StartDogLevel(int level, bool restart) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    // Every third pet level (3, 6, 9 and so on) sets the board's reveal flag; these are the levels
    // that read from the third block.
    if (board)
        board->RevealLevel = level % 3 == 0;
    if (game) {
        game->SetUICG(::GameMode::DogLevel);
        game->CloseAnswerHint();
    }
    ClearLevelState();
    IDataService* data = dataService;
    // The line depends on today's date, so the same pet level reads another line tomorrow.
    const int line = DogLevelLine(level, eng::Clock::Now().DayOfYear());
    if (!ReadOrFallBack("Pet level " + std::to_string(line), [data, line] { return data->ReadDogLevel(line); },
                        [data] { return data->ReadDogLevel(1); }))
        return;
    if (!restart)
        m_SaveHandler->Load();
    if (board) {
        board->Init();
        board->InitPipes(data->LevelData());
        // Put on after InitPipes, so it covers the tubes just made. The shop's skins are not
        // applied in this mode.
        if (!data->DogPipeData().dogPipeSkinDatas.empty())
            board->ChangePipesSkin(data->DogPipeData().dogPipeSkinDatas[0]);
    }
    if (game) {
        game->UpdateAllToolButtons();
        game->GameUIFadeIn(::GameMode::DogLevel);
    }
    if (!restart && achievementService)
        achievementService->RefreshAllLevelAchieve();
}

void GameManager::StartSpecialLevel(int level, bool restart) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    if (board)
        board->RevealLevel = false;
    // Written to the user record before the read, so the requested level stays stored even if
    // level 1 is played instead.
    dataService->UserData().specialLevel = level;
    ClearLevelState();
    IDataService* data = dataService;
    // The data service maps the level number to its line.
    if (!ReadOrFallBack("Special level " + std::to_string(level),
                        [data, level] { return data->ReadSpecialLevel(level); },
                        [data] { return data->ReadSpecialLevel(1); }))
        return;
    if (!restart)
        m_SaveHandler->Load();
    if (board) {
        board->Init();
        board->InitSpecialLevelPipes(&data->LevelData());
    }
    if (game)
        game->UpdateAllToolButtons();
    // Entry 0 is the special level's background and entry 1 the bonus level's, so the order of
    // this list matters.
    if (!data->SpecialLevelUIData().specialLevelUIDatas.empty())
        UIManagerExtension::ChangeBackground(Vortan::UI::UIManager::I(),
                                             data->SpecialLevelUIData().specialLevelUIDatas[0]);
    if (game) {
        if (eng::Text* title = game->SPTitle.Get())
            title->SetText(LocalizedText::Shape(Localised("specialLevel_title") + " " + std::to_string(level)));
        game->SetUICG(::GameMode::SpecialLevel);
    }
    if (dogService)
        dogService->UpdateDogState();
    // Not tied to `restart`: each replay that gets this far also adds one.
    if (achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::EnterSpecialLevel, 1);
}

// Starts a bonus run, or with `restart` puts up another board within the run: totals, undos and
// time left then carry on. No snapshot is loaded in this mode.
void GameManager::StartBonusLevel(bool restart) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    ::UserData& user = dataService->UserData();
    if (game)
        game->SetUICG(::GameMode::BonusLevel);
    // These resets must come before the level is picked below, which depends on the number of
    // levels passed.
    if (!restart) {
        user.bonusLevelContinued = false;
        user.bonusLevelPassLevelCount = 0;
        user.bonusLevelPipeFinishCount = 0;
        user.bonusLevelTotalCoinNum = 0;
        // The run's own undos: the player's bought stock stays as it is for the other modes.
        m_BonusUndo = BonusRunUndos;
        m_CountDownStarted = false;
        m_TimeLeft = user.bonusLevelTime;
        UpdateTimeText();
        if (game)
            game->UpdateBonusCountText();
    }
    if (board)
        board->RevealLevel = false;
    ClearLevelState();
    // Alternates between two halves of the bonus levels: an even pass count asks for the range
    // from 1 to 11, an odd one from 11 to 21. A new run has count 0 and so begins in the first
    // half.
    const int half = 10 * (user.bonusLevelPassLevelCount % 2);
    const int number = random->Range(half + 1, half + 11);
    IDataService* data = dataService;
    if (!ReadOrFallBack("Bonus level " + std::to_string(number),
                        [data, number] { return data->ReadBonusLevel(number); },
                        [data] { return data->ReadBonusLevel(1); }))
        return;
    if (board) {
        board->Init();
        board->InitSpecialLevelPipes(&data->LevelData());
    }
    if (game)
        game->UpdateAllToolButtons();
    if (data->SpecialLevelUIData().specialLevelUIDatas.size() > 1)
        UIManagerExtension::ChangeBackground(Vortan::UI::UIManager::I(),
                                             data->SpecialLevelUIData().specialLevelUIDatas[1]);
    if (dogService)
        dogService->UpdateDogState();
}

// Starts a test level afresh every time: no snapshot is loaded and the restart flag is ignored.
void GameManager::StartTestLevel(int level, bool) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    if (game)
        game->SetUICG(::GameMode::TestLevel);
    ClearLevelState();
    IDataService* data = dataService;
    if (!ReadOrFallBack("Test level " + std::to_string(level), [data, level] { return data->ReadTestLevel(level); },
                        [data] { return data->ReadTestLevel(1); }))
        return;
    ApplyCurrentSkins();
    if (board) {
        board->Init();
        board->InitPipes(data->LevelData());
    }
    if (game) {
        // Shows the requested number, even when level 1 was read as the fallback.
        if (eng::Text* title = game->testLevelText.Get())
            title->SetText("困难关卡 " + std::to_string(m_TestLevel));
        game->UpdateAllToolButtons();
    }
    if (dailyService)
        dailyService->CheckRefresh();
    if (dogService)
        dogService->UpdateDogState();
    if (achievementService)
        achievementService->RefreshAllLevelAchieve();
}

// Works on two records: the challenge, with its scene count and overall limit, and then its first
// scene, which supplies the board. The two time limits are independent of each other.
void GameManager::StartChallengeLevel(int level, bool) {
    GameUIForm* game = GameUI();
    if (game) {
        game->SetUICG(::GameMode::ChallengeLevel);
        game->CloseAnswerHint();
    }
    IDataService* data = dataService;
    if (!ReadOrFallBack("Challenge level " + std::to_string(level),
                        [data, level] { return data->ReadChallengeLevel(level); },
                        [data] { return data->ReadChallengeLevel(1); }))
        return;
    // With no current record the challenge counts as one scene without a time limit.
    const Data::ChallengeLevelData* challenge = data->CurrentChallengeLevelData();
    const int levelCount = challenge ? challenge->levelCount : 1;
    const int timeLimit = challenge ? challenge->timeLimit : 0;
    m_ChallengeSceneNum = 1;
    // A watch left from an earlier challenge never runs on into this one.
    if (countDownService && countDownService->IsCountDownExist("ChallengeLevelScene"))
        countDownService->StopAndRemoveWatch("ChallengeLevelScene");
    // Only the scene's own read can fail from here on; the progress display and the overall
    // countdown are set up either way.
    LoadChallengeLevelScene(m_ChallengeSceneNum);
    if (game)
        if (ChallengeLevelProgressCtrl* progress = game->challengeLevelProgressCtrl.Get())
            progress->InitProgress(levelCount, m_ChallengeSceneNum);
    // A limit above 0 starts the countdown and ties the widget to the same watch id. With 0 a
    // watch left from an earlier challenge is removed instead, so that it cannot end this one.
    if (timeLimit > 0) {
        InitChallengeLevelCountDown(static_cast<float>(timeLimit));
        if (game)
            if (ChallengeLevelCountDownCtrl* widget = game->challengeLevelCountDownCtrl.Get())
                widget->InitCountDown(timeLimit, "ChallengeLevel");
    } else if (countDownService && countDownService->IsCountDownExist("ChallengeLevel")) {
        countDownService->StopAndRemoveWatch("ChallengeLevel");
    }
    if (dogService)
        dogService->UpdateDogState();
}

// Puts up one scene of the current challenge, counted from 1. The level state is cleared for each
// scene, so moves, added tubes and tool use do not carry over. The overall countdown is left
// alone.
void GameManager::LoadChallengeLevelScene(int scene) {
    PipeManager* board = Board();
    GameUIForm* game = GameUI();
    ClearLevelState();
    ApplyCurrentSkins();
    IDataService* data = dataService;
    if (!ReadOrFallBack("Challenge scene " + std::to_string(scene),
                        [data, scene] { return data->ReadChallengeLevelScene(scene); },
                        [data] { return data->ReadChallengeLevelScene(1); }))
        return;
    if (board) {
        board->Init();
        board->InitNewPipe(data->LevelData());
    }
    if (game)
        game->UpdateAllToolButtons();
    // Only a NewLevelData record has a time limit; a current level of another type counts as
    // having none.
    const auto* sceneData = dynamic_cast<const Data::NewLevelData*>(&data->LevelData());
    const int limit = sceneData ? sceneData->timeLimit : 0;
    if (limit > 0) {
        InitChallengeSceneCountDown(static_cast<float>(limit));
        if (game)
            if (ChallengeLevelProgressCtrl* progress = game->challengeLevelProgressCtrl.Get())
                progress->InitCountDown(scene, limit, "ChallengeLevelScene");
    } else if (countDownService && countDownService->IsCountDownExist("ChallengeLevelScene")) {
        // A scene without a limit keeps no watch of the scene before it.
        countDownService->StopAndRemoveWatch("ChallengeLevelScene");
    }
}
