/*
 * Keeps the start-up table in a function-local static, fills in its factories on the first access,
 * and walks it in a coroutine that registers one service after another. RunStartup schedules
 * StartupRoutine, which awaits InitializeAsync; the registrations themselves are done by
 * InitAsync. The table, the filled flag and the background hook are shared by the whole process,
 * so a change made through Steps, Provide or Withdraw lasts until ResetSteps.
 */
#include "game/Service/MainServiceLocator.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/resources/Resources.h"
#include "engine/task/Scheduler.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/DailyManager.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/GoogleReviewManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/ResourceLevelTextSource.h"
#include "game/Service/ADService.h"
#include "game/Service/AchievementService.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/DogService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/ExperimentService.h"
#include "game/Service/FirebaseService.h"
#include "game/Service/GameStartService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameStartService.h"
#include "game/Service/ISpriteAtlasService.h"
#include "game/Service/SpriteAtlasService.h"
#include "game/Service/CountDownService.h"
#include "game/Service/TimerSystem.h"
#include "game/UI/UIManagerExtension.h"
#include "game/UI/UIService.h"

using Vortan::VFramework::IProgress;

namespace {

// The fixed order. Each later service fills in its factory on its own row.
std::vector<MainServiceLocator::Step> DefaultTable() {
    // Numbers must run from 1 without gaps, because StepAt takes row n from index n - 1: step 9 is
    // the DataManager row at index 8. Each interface text must equal the short type name that
    // Provide compares it with. The empty braces leave RegisterAsync unset, so a row counts as not
    // built until Provide is called for it.
    std::vector<MainServiceLocator::Step> table = {
        {1, "IUIService", "UIService", 0.05f, {}},
        {2, "IFirebaseService", "FirebaseService", 0.10f, {}},
        {3, "IGameStartService", "GameStartService", 0.15f, {}},
        {4, "IGoogleReviewService", "GoogleReviewManager", 0.16f, {}},
        {5, "ISpriteAtlasService", "SpriteAtlasService", 0.20f, {}},
        {6, "IADService", "ADService", 0.25f, {}},
        {7, "ITimerSystemService", "TimerSystem", 0.35f, {}},
        {8, "ICountDownService", "CountDownService", 0.40f, {}},
        {9, "IDataService", "DataManager", 0.45f, {}},
        {10, "IExperimentService", "ExperimentService", 0.50f, {}},
        {11, "IAudioService", "AudioManager", 0.55f, {}},
        {12, "IDailyService", "DailyManager", 0.60f, {}},
        {13, "ILocalizationService", "LocalizationManager", 0.65f, {}},
        {14, "IGameService", "GameManager", 0.70f, {}},
        {15, "IAchievementService", "AchievementService", 0.75f, {}},
        {16, "IDogService", "DogService", 0.80f, {}},
    };
    return table;
}

// Gives the raw table without filling it; code that needs the factories has to call EnsureFilled
// first, as Steps and StepAt do.
std::vector<MainServiceLocator::Step>& Table() {
    static std::vector<MainServiceLocator::Step> table = DefaultTable();
    return table;
}

// Kept apart from the table so that ResetSteps can clear it and have the next access install the
// factories again.
bool& Filled() {
    static bool filled = false;
    return filled;
}

// The services this build has, on their rows.
void FillBuiltServices() {
    // Only the factory is stored here; the service object is made when InitAsync reaches its row.
    MainServiceLocator::Provide<IUIService>(1, "UIService", [] { return std::make_shared<UIService>(); });
    // Installed as part of the fill, so a hook set before the first access to the table is
    // overwritten. UIManager::I() sits inside the lambda and is therefore not looked up until the
    // hook runs, after the registrations.
    MainServiceLocator::InitBgLayer() = [](MainServiceLocator&) {
        UIManagerExtension::InitBgLayer(Vortan::UI::UIManager::I());
    };
    MainServiceLocator::Provide<IFirebaseService>(2, "FirebaseService", [] { return std::make_shared<FirebaseService>(); });
    MainServiceLocator::Provide<IGameStartService>(3, "GameStartService",
                                                   [] { return std::make_shared<GameStartService>(); });
    MainServiceLocator::Provide<IGoogleReviewService>(4, "GoogleReviewManager",
                                                      [] { return std::make_shared<GoogleReviewManager>(); });
    MainServiceLocator::Provide<ISpriteAtlasService>(5, "SpriteAtlasService",
                                                     [] { return std::make_shared<SpriteAtlasService>(); });
    MainServiceLocator::Provide<IADService>(6, "ADService", [] { return std::make_shared<ADService>(); });
    MainServiceLocator::Provide<ITimerSystemService>(7, "TimerSystem", [] { return std::make_shared<TimerSystem>(); });
    MainServiceLocator::Provide<ICountDownService>(8, "CountDownService",
                                                   [] { return std::make_shared<CountDownService>(); });
    // This factory passes constructor arguments: default settings and the source the level texts
    // are read from. Both are made anew on each call.
    MainServiceLocator::Provide<IDataService>(9, "DataManager", [] {
        return std::make_shared<DataManager>(DataManagerSettings{},
                                             std::make_shared<ResourceLevelTextSource>());
    });
    MainServiceLocator::Provide<IExperimentService>(10, "ExperimentService",
                                                    [] { return std::make_shared<ExperimentService>(); });
    MainServiceLocator::Provide<IAudioService>(11, "AudioManager", [] { return std::make_shared<AudioManager>(); });
    MainServiceLocator::Provide<IDailyService>(12, "DailyManager", [] { return std::make_shared<DailyManager>(); });
    MainServiceLocator::Provide<ILocalizationService>(13, "LocalizationManager",
                                                      [] { return std::make_shared<LocalizationManager>(); });
    MainServiceLocator::Provide<IGameService>(14, "GameManager", [] { return std::make_shared<GameManager>(); });
    MainServiceLocator::Provide<IAchievementService>(15, "AchievementService",
                                                     [] { return std::make_shared<AchievementService>(); });
    MainServiceLocator::Provide<IDogService>(16, "DogService", [] { return std::make_shared<DogService>(); });
}

void EnsureFilled() {
    if (Filled())
        return;
    // Set before the fill, not after it: Provide goes through StepAt, which calls EnsureFilled
    // again, and with the flag still false that would recurse without end.
    Filled() = true;
    FillBuiltServices();
}

// Holds `progress` as a plain pointer across suspensions, so the caller must keep the object alive
// until start-up has ended. The closing log line is reached only when InitializeAsync completes
// without throwing.
eng::Task<void> StartupRoutine(IProgress* progress) {
    co_await MainServiceLocator::InitializeAsync(progress);
    eng::Log::Info("MainServiceLocator: start-up finished, " +
                   std::to_string(MainServiceLocator::I().Services().size()) + " services started");
}

} // namespace

// Hands out the live table, not a copy, so an edit made through the reference affects later runs.
std::vector<MainServiceLocator::Step>& MainServiceLocator::Steps() {
    EnsureFilled();
    return Table();
}

void MainServiceLocator::ResetSteps() {
    // Replaces all rows, so a Step reference taken earlier must not be used afterwards. The new
    // rows have no factories until the next Steps or StepAt call fills them.
    Table() = DefaultTable();
    Filled() = false;
    // The hook is set by the same fill as the factories and so is cleared with them; the next fill
    // puts it back.
    InitBgLayer() = nullptr;
}

// The row itself stays, which keeps the other numbers valid and lets the step still report its
// progress. Because StepAt fills the table first, a later access does not bring the removed
// factory back.
void MainServiceLocator::Withdraw(int number) {
    Step& step = StepAt(number);
    step.RegisterAsync = nullptr;
}

MainServiceLocator::Step& MainServiceLocator::StepAt(int number) {
    EnsureFilled();
    // Numbers count from 1: with sixteen rows, 1 to 16 pass, while 0 and 17 fail the assertion.
    // Without the check, 0 would wrap to a huge index in the cast below.
    ENG_ASSERT(number >= 1 && number <= static_cast<int>(Table().size()), "no start-up step " + std::to_string(number));
    return Table()[static_cast<size_t>(number - 1)];
}

// Returns a reference so that the same call serves to install, test and run the hook. Unlike
// Steps, it does not fill the table, so before the first fill it may still be empty.
std::function<void(MainServiceLocator&)>& MainServiceLocator::InitBgLayer() {
    static std::function<void(MainServiceLocator&)> step;
    return step;
}

eng::Task<void> MainServiceLocator::InitAsync(IProgress* progress) {
    eng::Stopwatch stopwatch = eng::Stopwatch::StartNew();
    // A copy: a test that edits the table while start-up runs does not change this run.
    const std::vector<Step> steps = Steps();
    for (const Step& step : steps) {
        if (step.IsBuilt()) {
            // Awaited inside the loop: the next factory is not called before this registration has
            // completed, so a service can rely on those of the earlier rows.
            co_await step.RegisterAsync(*this, progress);
            // The time counts from the start of the run, not of this step: after steps of 30 ms
            // and 20 ms the second line shows about 50 ms.
            eng::Log::Info(step.ServiceClass + " Init Complete: " + std::to_string(stopwatch.ElapsedMilliseconds()) + "ms");
        } else {
            eng::Log::Info("Start-up step " + std::to_string(step.Number) + " (" + step.Interface +
                           "): not in this build, skipped");
        }
        // Outside the branch, so skipped rows report too: with step 4 withdrawn the values still
        // go 0.15, 0.16, 0.20. A null `progress` is allowed here and simply means no reports.
        if (progress)
            progress->Report(step.Progress);
    }
    co_await eng::Scheduler::NextFrame();
    // Checked after the frame, so the hook that counts is the one installed by then. The test is
    // needed because calling an empty std::function throws.
    if (InitBgLayer())
        InitBgLayer()(*this);
    eng::Log::Info("MainServiceLocator: " + std::to_string(Services().size()) + " services registered in " +
                   std::to_string(stopwatch.ElapsedMilliseconds()) + "ms; starting them");
}

// The routine runs on the scheduler that is current at this call, so one must be in place
// beforehand.
eng::TaskHandle MainServiceLocator::RunStartup(IProgress* progress) {
    return eng::Scheduler::Current().Start(StartupRoutine(progress));
}
