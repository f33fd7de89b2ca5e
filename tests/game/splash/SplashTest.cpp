// The splash page: its bar's step rule and text, the order of its steps behind the bar, the
// fade-out before it removes itself, the attribution answer and its bound, and a failed start.
#include <chrono>
#include <cmath>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Adjust/AdjustSdk.h"
#include "game/Manager/AdjustManager.h"
#include "engine/core/Time.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Service/IGameStartService.h"
#include "game/UI/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Utility/AttributionSettings.h"
#include "game/Utility/AttributionStartup.h"
#include "tests/game/splash/SplashFixture.h"

namespace splash {
namespace {

TEST(SplashBar, StepsATenthOfTheGapAndAtMostOneHundredth) {
    struct Case {
        float Current, Target, Next;
    } cases[] = {
        {0.79f, 0.80f, 0.791f}, // a tenth of the gap, below 0.01
        {0.20f, 0.90f, 0.21f},  // capped at 0.01
        {0.00f, 0.05f, 0.005f},
        {0.95f, 1.01f, 0.956f},
        {0.80f, 0.80f, 0.80f},  // at the target it rests
        {0.85f, 0.80f, 0.85f},  // never back
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Splash::Step(c.Current, c.Target), c.Next, 1e-6f) << c.Current << " -> " << c.Target;

    int frames = 0;
    for (float bar = 0; bar < 1.0f; bar = Splash::Step(bar, 1.01f))
        ++frames;
    EXPECT_GE(frames, 100);
}

TEST(SplashBar, ThePercentageIsTruncated) {
    EXPECT_EQ(Splash::PercentText(0), "0%");
    EXPECT_EQ(Splash::PercentText(0.799f), "79%");
    EXPECT_EQ(Splash::PercentText(0.9999f), "99%");
    EXPECT_EQ(Splash::PercentText(1.0f), "100%");
    EXPECT_EQ(Splash::PercentText(1.0099f), "100%");
}

TEST_F(SplashFixture, StartsEveryStepInOrderFadesOutAndRemovesItself) {
    splash->debug = true;
    std::vector<std::string> texts;
    bool sawTitle = false;
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            if (!Alive())
                return true;
            if (!splash->sliderText.Get()->GetText().empty()) // from the first frame on
                texts.push_back(splash->sliderText.Get()->GetText());
            sawTitle = sawTitle || !splash->mainTitle.Get()->GetText().empty() ||
                       !splash->subTitle.Get()->GetText().empty();
            return false;
        },
        1000));

    // Behind the bar: the services, the game screen, 0.9, the end screen, 0.95, the attribution
    // object, 1.01; after the fade: the consent form, the debug panel, then the game's turn.
    EXPECT_EQ(steps, (std::vector<std::string>{"game screen @80", "end screen @90", "attribution object @95",
                                               "consent @101", "debug panel @101", "interactive @101"}));
    EXPECT_TRUE(Splash::DebugOn);
    EXPECT_TRUE(FirebaseService::DebugSwitch) << "the analytics service reads the flag at its start";
    EXPECT_FALSE(sawTitle) << "the titles stay empty";
    // The text climbs to 100% and never past it.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "0%");
    int last = 0;
    for (const std::string& text : texts) {
        const int value = std::stoi(text);
        EXPECT_LE(value, 100);
        EXPECT_GE(value, last);
        last = value;
    }
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_EQ(analytics->Reports, (std::vector<std::string>{"first no", "platform Organic"}));
}

TEST_F(SplashFixture, WithoutTheFlagTheDebugPanelStaysShut) {
    ASSERT_TRUE(engine->RunUntil([&] { return !Alive(); }, 1000));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "consent @101"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "debug panel @101"), 0);
}

TEST_F(SplashFixture, AFastAttributionAnswerStillWaitsForTheFade) {
    attributionFrames = 0;
    ASSERT_TRUE(engine->RunUntil([&] { return splash->AttributionHandled(); }, 1000));
    EXPECT_FALSE(splash->InitEnd()) << "the answer came before the bar reached its end";
    EXPECT_TRUE(Alive());
    ASSERT_TRUE(engine->RunUntil([&] { return splash->AnimEnd(); }, 1000));
    EXPECT_TRUE(Alive()) << "removed in a later frame than the fade's end";
    EXPECT_FALSE(splash->pageCg.Get()->GetSceneObject()->ActiveSelf());
    engine->RunFrames(3);
    EXPECT_FALSE(Alive());
}

// Without a bound of its own the splash waits as long as the attribution settings say.
TEST_F(SplashFixture, TheAttributionWaitIsTheAttributionSettingsOne) {
    AttributionSettings settings = AttributionSettings::Get();
    settings.WaitSeconds = 3;
    AttributionSettings::Set(settings);
    attributionFrames = 100000;
    eng::LogCapture log;
    const double start = eng::Time::UnscaledTime();
    // The splash may remove itself once the bound has passed: watch its log line, not the page.
    ASSERT_TRUE(engine->RunUntil([&] { return log.Contains("no attribution answer after"); }, 1000));
    EXPECT_LT(eng::Time::UnscaledTime() - start, 4.0);
    EXPECT_TRUE(log.Contains("no attribution answer after 3 s", eng::LogLevel::Warning));
    AttributionSettings::ResetForTests();
}

TEST_F(SplashFixture, ASlowAttributionAnswerIsWaitedForUpToItsBound) {
    attributionFrames = 100000;
    splash->attributionTimeout = 6;
    eng::LogCapture log;
    ASSERT_TRUE(engine->RunUntil([&] { return splash->AnimEnd(); }, 1000));
    EXPECT_FALSE(splash->AttributionHandled()) << "the fade does not wait for attribution";
    EXPECT_TRUE(Alive());
    const double start = eng::Time::UnscaledTime();
    ASSERT_TRUE(engine->RunUntil([&] { return !Alive(); }, 1000));
    EXPECT_LT(eng::Time::UnscaledTime() - start, 6.0);
    EXPECT_TRUE(log.Contains("wait attribution"));
    EXPECT_TRUE(log.Contains("no attribution answer after 6 s", eng::LogLevel::Warning));
    EXPECT_EQ(analytics->Reports, (std::vector<std::string>{"first no", "platform Organic"}));
}

TEST_F(SplashFixture, AFailedAttributionTaskStillReports) {
    splash->steps.MakeAttribution = [] { return std::make_unique<Attribution>(5, "Tapjoy", true); };
    eng::LogCapture log;
    ASSERT_TRUE(engine->RunUntil([&] { return !Alive(); }, 1000));
    EXPECT_TRUE(log.Contains("the attribution task failed: the attribution SDK gave up", eng::LogLevel::Warning));
    EXPECT_EQ(analytics->Reports, (std::vector<std::string>{"first yes", "platform Tapjoy"}));
}

TEST_F(SplashFixture, AnErrorDuringStartUpLeavesTheBarBelowItsEndAndSaysSo) {
    // The game-start row fails at its initialisation.
    MainServiceLocator::Provide<IGameStartService>(3, "GameStartService", []() -> std::shared_ptr<IGameStartService> {
        throw std::runtime_error("the preferences store is unreadable");
    });
    eng::LogCapture log;
    engine->RunFrames(400);
    EXPECT_TRUE(splash->Failed());
    EXPECT_TRUE(log.Contains("Splash: start-up failed: the preferences store is unreadable", eng::LogLevel::Error));
    EXPECT_LT(splash->CurrentProgress(), 1.0f);
    EXPECT_FALSE(splash->InitEnd()) << "no fade-out";
    EXPECT_TRUE(steps.empty()) << "no screen, consent or panel";
    EXPECT_TRUE(Alive());
    EXPECT_NE(splash->sliderText.Get()->GetText(), "100%");
    eng::Text* error = splash->errorText.Get();
    EXPECT_TRUE(error->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(error->GetText(), "The game could not start. Please close it and start it again.");
}

TEST_F(SplashFixture, AFailingScreenAfterStartUpIsShownInThePlayersLanguage) {
    MainServiceLocator::Provide<ILocalizationService>(13, "LocalizationManager",
                                                      [] { return std::make_shared<LocalizationManager>(); });
    splash->steps.OpenGameScreen = []() -> eng::Task<void> {
        co_await eng::Scheduler::NextFrame();
        throw std::runtime_error("UIManager: no screen template at \"UI/GameUIForm\"");
    };
    engine->RunFrames(300);
    EXPECT_TRUE(splash->Failed());
    EXPECT_NEAR(splash->CurrentProgress(), 0.8f, 0.01f);
    EXPECT_EQ(splash->errorText.Get()->GetText(), "The game could not start. Please close it and start it again.");
    EXPECT_EQ(splash->loadingText.Get()->GetSceneObject()->GetComponent<eng::Text>()->GetText(), "Loading");
}

// The operations the start-up leaves unused, on a page whose start-up never begins.
TEST_F(SplashFixture, TheLoadAnimationFillsTheBarAndCountsThePercentageToTwenty) {
    splash->SetEnabled(false);
    splash->Percentage = 5;
    eng::Image* fill = splash->sliderFill.Get();
    eng::Text* text = splash->sliderText.Get();
    splash->PlayLoadAnim(0.3f);
    engine->RunFor(0.25f);
    EXPECT_GT(fill->FillAmount(), 0.05f);
    EXPECT_LT(fill->FillAmount(), 0.25f);
    const int halfway = std::stoi(text->GetText());
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 20);
    // A second call kills the first sequence and runs its own.
    splash->PlayLoadAnim(0.8f);
    EXPECT_EQ(eng::Tweens::Kill("SplashProgressAnim"), 1) << "one sequence by that id";
    splash->PlayLoadAnim(0.8f);
    engine->RunFor(0.6f);
    EXPECT_NEAR(fill->FillAmount(), 0.8f, 1e-4f);
    EXPECT_EQ(text->GetText(), "20%");
}

TEST_F(SplashFixture, InitAdjustCreatesTheAttributionObjectAndKeepsIt) {
    splash->SetEnabled(false);
    eng::SceneObject* object = splash->InitAdjust();
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<AdjustManager>(), nullptr);
    EXPECT_TRUE(eng::Scene::Current().IsPersistent(object));
    EXPECT_TRUE(Vortan::Attribution::AdjustSdk::IsStarted()) << "creating the object starts the SDK";
    Vortan::Attribution::AdjustSdk::ResetForTests();
}

TEST(SplashTickTime, LogsTheShortNameAndTheElapsedMillisecondsThenRestarts) {
    eng::Stopwatch stopwatch = eng::Stopwatch::StartNew();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    eng::LogCapture log;
    Splash::ShowTickTime<Vortan::VFramework::IProgress>(stopwatch);
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string& line = log.Entries()[0].Message;
    ASSERT_EQ(line.rfind("IProgress: ", 0), 0u) << line;
    ASSERT_EQ(line.substr(line.size() - 2), "ms");
    EXPECT_GE(std::stoi(line.substr(11)), 20);
    EXPECT_LT(stopwatch.ElapsedMilliseconds(), 20) << "restarted";
    EXPECT_TRUE(stopwatch.IsRunning());
}

// The result step on the player record: the first answer is reported as it is, later ones only
// when they change, and the platform every time.
TEST(SplashAttribution, ResultStepTable) {
    struct Case {
        bool First;       // isFirstAttribution before
        bool Last;        // lastOfferWallAttribution before
        const char* Platform;
        std::vector<std::string> Reports;
        bool LastAfter;
    } cases[] = {
        {false, false, "Mistplay", {"first yes", "platform Mistplay"}, true},
        {false, true, "Organic", {"first no", "platform Organic"}, false},
        {true, false, "Organic", {"platform Organic"}, false},
        {true, true, "tyrads", {"platform tyrads"}, true},
        {true, false, "TAPJOY", {"changed no2yes", "platform TAPJOY"}, true},
        {true, true, "Organic", {"changed yes2no", "platform Organic"}, false},
    };
    vw::test::TempDir temp;
    for (const Case& c : cases) {
        standin::Journal journal;
        Analytics analytics(journal);
        DataManagerSettings settings;
        settings.SaveFolder = temp.Path();
        DataManager data(settings, std::make_shared<MemoryLevelTextSource>());
        data.UserData().isFirstAttribution = c.First;
        data.UserData().lastOfferWallAttribution = c.Last;
        Attribution status(0, c.Platform);
        AttributionStartup::ReportResult(status, data.UserData(), analytics);
        EXPECT_EQ(analytics.Reports, c.Reports) << c.Platform;
        EXPECT_TRUE(data.UserData().isFirstAttribution);
        EXPECT_EQ(data.UserData().lastOfferWallAttribution, c.LastAfter) << c.Platform;
    }
}

} // namespace
} // namespace splash
