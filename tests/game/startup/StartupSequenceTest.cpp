// The start-up sequence: the fixed order of the sixteen steps, the progress after each, the
// background layer after the registrations, the start steps in registration order, and what a
// lookup of a later service or a failed start-up leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/DailyManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Service/CountDownService.h"
#include "game/Manager/GoogleReviewManager.h"
#include "game/Service/GameStartService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ISpriteAtlasService.h"
#include "game/Service/SpriteAtlasService.h"
#include "game/Service/TimerSystem.h"
#include "game/UI/UIService.h"
#include "tests/game/startup/StandIns.h"
#include "tests/game/startup/StartupFixture.h"

using namespace startup;

namespace {

// One value per step, in step order: index i belongs to step i + 1, so 0.20 at index 4 is step 5.
// The gaps are uneven (0.15 is followed by 0.16), so the values cannot be computed from the step
// number.
const std::vector<float> AllProgress{0.05f, 0.10f, 0.15f, 0.16f, 0.20f, 0.25f, 0.35f, 0.40f,
                                     0.45f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f};

// A name for each registered service, to compare the registration order.
std::string NameOf(const Vortan::VFramework::IService& service) {
    // A pointer cast gives null when the type does not match, so the first matching line decides.
    // A service added to the table needs its own line here, or its type name from the last line
    // appears in the compared order.
    if (dynamic_cast<const UIService*>(&service))
        return "UI";
    if (dynamic_cast<const standin::FirebaseService*>(&service))
        return "Firebase";
    if (dynamic_cast<const GameStartService*>(&service))
        return "GameStart";
    if (dynamic_cast<const GoogleReviewManager*>(&service))
        return "Review";
    if (dynamic_cast<const SpriteAtlasService*>(&service))
        return "SpriteAtlas";
    if (dynamic_cast<const standin::AdService*>(&service))
        return "AD";
    if (dynamic_cast<const TimerSystem*>(&service))
        return "Timer";
    if (dynamic_cast<const CountDownService*>(&service))
        return "CountDown";
    if (dynamic_cast<const DataManager*>(&service))
        return "Data";
    if (dynamic_cast<const LocalizationManager*>(&service))
        return "Localization";
    if (dynamic_cast<const standin::ExperimentService*>(&service))
        return "Experiment";
    if (dynamic_cast<const AudioManager*>(&service))
        return "Audio";
    if (dynamic_cast<const DailyManager*>(&service))
        return "Daily";
    if (dynamic_cast<const GameManager*>(&service))
        return "Game";
    if (dynamic_cast<const standin::AchievementService*>(&service))
        return "Achievement";
    if (dynamic_cast<const standin::DogService*>(&service))
        return "Dog";
    // Applied to a reference to a polymorphic object, typeid gives the real class, so a failed
    // comparison shows which service was not recognised. The text itself differs between
    // compilers.
    return typeid(service).name();
}

} // namespace

TEST(StartupTable, KeepsTheFixedOrderAndProgressValues) {
    // The table is shared by all tests in the process, and this test has no fixture to restore it,
    // so it starts by putting the rows back.
    MainServiceLocator::ResetSteps();
    const std::vector<std::string> interfaces{
        "IUIService",     "IFirebaseService",   "IGameStartService",    "IGoogleReviewService",
        "ISpriteAtlasService", "IADService",    "ITimerSystemService",  "ICountDownService",
        "IDataService",   "IExperimentService", "IAudioService",        "IDailyService",
        "ILocalizationService", "IGameService", "IAchievementService",  "IDogService"};
    const auto& steps = MainServiceLocator::Steps();
    // Has to stop the test on a mismatch, because the loop uses the table's size to index two
    // lists of sixteen entries.
    ASSERT_EQ(steps.size(), 16u);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(interfaces[i]);
        // Step numbers count from 1 while the table is indexed from 0; Provide takes the step
        // number.
        EXPECT_EQ(steps[i].Number, static_cast<int>(i + 1));
        EXPECT_EQ(steps[i].Interface, interfaces[i]);
        EXPECT_FLOAT_EQ(steps[i].Progress, AllProgress[i]);
    }
    // A service can only take its own row.
    EXPECT_THROW(MainServiceLocator::Provide<IADService>(5, "ADService", [] { return std::shared_ptr<IADService>(); }),
                 eng::AssertionError);
}

class StartupSequence : public StartupFixture {
protected:
    // Replaces rows 2, 6, 10, 15 and 16 and leaves the others as the fixture set them, including
    // the data service in row 9. Call it before RunStartup.
    void ProvideStandIns() {
        MainServiceLocator::Provide<IFirebaseService>(2, "FirebaseService",
                                                      [this] { return std::make_shared<standin::FirebaseService>(journal); });
        MainServiceLocator::Provide<IADService>(6, "ADService", [this] {
            auto ad = std::make_shared<standin::AdService>(journal);
            // Copied when the factory runs during start-up, not when the row is provided, so a
            // test may still set adAtInit after ProvideStandIns.
            ad->AtInit = adAtInit;
            return ad;
        });
        MainServiceLocator::Provide<IExperimentService>(
            10, "ExperimentService", [this] { return std::make_shared<standin::ExperimentService>(journal); });
        MainServiceLocator::Provide<IAchievementService>(
            15, "AchievementService", [this] { return std::make_shared<standin::AchievementService>(journal); });
        MainServiceLocator::Provide<IDogService>(16, "DogService", [this] {
            auto dog = std::make_shared<standin::DogService>(journal);
            // The pet needs the data service at initialisation: it is registered well before.
            dog->AtInit = [](Vortan::VFramework::IServiceLocator& locator) { locator.GetService<IDataService>(); };
            return dog;
        });
    }

    standin::Journal journal;
    // Empty unless a test sets it, and then the advertising service makes no lookup.
    std::function<void(Vortan::VFramework::IServiceLocator&)> adAtInit;
};

TEST_F(StartupSequence, RegistersInOrderReportsAfterEachStepThenStartsInTheSameOrder) {
    ProvideStandIns();
    // Minus one marks "never ran", which no real frame count equals.
    int lastInitFrame = -1, bgLayerFrame = -1;
    size_t registeredAtBgLayer = 0;
    // The hook writes to the shared journal, so its place among the init and start entries can be
    // checked below. It holds local variables by reference, so start-up must end within this test.
    MainServiceLocator::InitBgLayer() = [&](MainServiceLocator& locator) {
        bgLayerFrame = eng::Time::FrameCount();
        registeredAtBgLayer = locator.Services().size();
        journal.push_back("background layer");
    };
    RecordingProgress progress;
    // Frame of the last initialisation: the dog's, the last step.
    auto previous = MainServiceLocator::Steps()[15].RegisterAsync;
    // Wraps the last step instead of replacing it. The earlier function is captured by value,
    // since the slot it came from is overwritten here. The coroutine reads its captures from the
    // lambda object, so that object must stay in the table until the step has ended.
    MainServiceLocator::Steps()[15].RegisterAsync = [&, previous](MainServiceLocator& locator,
                                                                  Vortan::VFramework::IProgress* sink) -> eng::Task<void> {
        // The frame is read only after this await, so it is the one in which the dog's
        // initialisation completed.
        co_await previous(locator, sink);
        lastInitFrame = eng::Time::FrameCount();
    };

    ASSERT_TRUE(RunStartup(&progress));

    // The count is checked first because the loop indexes the reported values by the expected
    // ones.
    ASSERT_EQ(progress.Values.size(), AllProgress.size());
    for (size_t i = 0; i < AllProgress.size(); ++i)
        EXPECT_FLOAT_EQ(progress.Values[i], AllProgress[i]) << "report " << i;
    EXPECT_TRUE(std::is_sorted(progress.Values.begin(), progress.Values.end()));
    // Each value comes once its step's registration has completed (steps not in this build
    // report without registering).
    EXPECT_EQ(progress.Registered, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    std::vector<std::string> order;
    for (const auto& service : MainServiceLocator::I().Services())
        order.push_back(NameOf(*service));
    EXPECT_EQ(order, (std::vector<std::string>{"UI", "Firebase", "GameStart", "Review", "SpriteAtlas", "AD", "Timer", "CountDown", "Data",
                                               "Experiment", "Audio", "Daily", "Localization", "Game",
                                               "Achievement", "Dog"}));

    EXPECT_EQ(journal, (std::vector<std::string>{
                           "init IFirebaseService", "init IADService", "init IExperimentService",
                           "init IAchievementService", "init IDogService", "background layer",
                           "start IFirebaseService", "start IADService", "start IExperimentService",
                           "start IAchievementService", "start IDogService"}));
    EXPECT_EQ(registeredAtBgLayer, 16u);
    // If the dog finishes in frame 20, the layer must be built in frame 21; the same frame or a
    // later one fails.
    EXPECT_EQ(bgLayerFrame, lastInitFrame + 1) << "the background layer waits one frame after the registrations";
    EXPECT_TRUE(MainServiceLocator::I().IsInitialized());
    for (const auto& service : MainServiceLocator::I().Services())
        EXPECT_TRUE(service->IsInitialized());
}

TEST_F(StartupSequence, LookingUpALaterServiceFailsStartUpAndASecondRunFailsAlike) {
    ProvideStandIns();
    // The advertising service (step 6) asking for the data service (step 9) at initialisation.
    adAtInit = [](Vortan::VFramework::IServiceLocator& locator) { locator.GetService<IDataService>(); };
    RecordingProgress progress;
    // Must exist before the run, as it is there to collect the error logged during it.
    eng::LogCapture log;

    EXPECT_FALSE(RunStartup(&progress));
    EXPECT_TRUE(log.Contains("Service IDataService not found", eng::LogLevel::Error));
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // reported.
    ASSERT_FALSE(progress.Values.empty());
    // Step 5 reported 0.20; step 6 fails during initialisation and so never reports its 0.25.
    EXPECT_FLOAT_EQ(progress.Values.back(), 0.20f) << "the bar stops at the last completed step";
    EXPECT_FALSE(MainServiceLocator::I().IsInitialized());
    // Firebase is step 2 and was initialised before the failure, yet it must not start: the start
    // steps wait until every registration has succeeded.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start IFirebaseService"), 0) << "no start step runs";

    // Start-up stays failed: a second run reports the same error, never success.
    log.Clear();
    // The locator is not reset in between, and the log was just cleared, so the error found next
    // can only come from this second run.
    EXPECT_FALSE(RunStartup(&progress));
    EXPECT_TRUE(log.Contains("Service IDataService not found", eng::LogLevel::Error));
}

// Runs without ProvideStandIns, so the table's own rows are used, apart from the data service that
// the fixture puts on a temporary folder.
TEST_F(StartupSequence, TheBuildsOwnServicesStartAndEveryStepIsLogged) {
    eng::LogCapture log;
    RecordingProgress progress;
    ASSERT_TRUE(RunStartup(&progress));

    EXPECT_EQ(progress.Values.size(), 16u);
    // Each line is looked up on its own, so this loop checks that the steps were logged but not in
    // which order.
    for (const char* line : {"FirebaseService Init Complete: ", "GoogleReviewManager Init Complete: ", "ExperimentService Init Complete: ",
                             "SpriteAtlasService Init Complete: ", "DataManager Init Complete: ",
                             "AudioManager Init Complete: ", "TimerSystem Init Complete: ",
                             "CountDownService Init Complete: ", "LocalizationManager Init Complete: ",
                             "UIService Init Complete: ",
                             "DogService Init Complete: ",
                             "GameStartService Init Complete: ",
                             "DailyManager Init Complete: ", "GameManager Init Complete: ",
                             "ADService Init Complete: ", "AchievementService Init Complete: ",
                             "MainServiceLocator: start-up finished, 16 services started"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The services answer through the locator once start-up is over.
    auto& locator = MainServiceLocator::I();
    EXPECT_NE(locator.GetService<ISpriteAtlasService>()->Pipe_Mask_SA(), nullptr);
    // AudioObject is read through the concrete class, so the interface pointer is cast down. The
    // cast gives null if another class is registered, which is why the next check ends the test
    // before the pointer is used.
    auto* audio = dynamic_cast<AudioManager*>(locator.GetService<IAudioService>());
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->AudioObject(), nullptr);
}
