// The ad road end to end on the simulated library: the creation order and the configuration wait,
// bounded queries, the cool-down, rewarded endings a frame or two later on the main thread, each
// placement's reports, and many library events from other threads.
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "game/ConfigUtility/Common/DummyConfigUtilityClient.h"
#include "game/ConfigUtility/Platforms/Android/AdListenerProxies.h"
#include "game/Service/GameMode.h"
#include "tests/game/ads/AdFixture.h"

namespace ads {
namespace {

using ConfigUtility::Simulated::CallThread;
using ConfigUtility::Simulated::RewardOutcome;

// Filters the library's call log down to the seven construction steps, keeping their order and any
// repeats, so comparing the result with a list catches a step that is missing, misplaced or made
// twice. It also checks the thread of each step it keeps, so a caller gets that check without
// asking.
std::vector<std::string> CreationCalls(const AdLibrary& library) {
    static const std::vector<std::string> creation = {"setMediationInitListener", "onCreate", "getInterstitialAd",
                                                      "newBannerView", "getUniNativeAd", "onStart", "onResume"};
    std::vector<std::string> seen;
    for (const auto& call : library.Calls())
        if (std::find(creation.begin(), creation.end(), call.Name) != creation.end()) {
            EXPECT_EQ(call.Thread, CallThread::Ui) << call.Name << " runs on the library's UI thread";
            seen.push_back(call.Name);
        }
    return seen;
}

// Joins the captured messages one to a line, so that a failed wait prints what the road logged
// before it stuck.
std::string Lines(const eng::LogCapture& log) {
    std::string lines;
    for (const eng::LogEntry& entry : log.Entries())
        lines += entry.Message + "\n";
    return lines;
}

TEST_F(AdFixture, CreatesTheAdsInOrderOnceTheConfigurationArrives) {
    eng::LogCapture log;
    auto settings = TestSettings();
    // Must be set before Start(), which copies the settings into the service's factory. The
    // expected list below includes getUniNativeAd.
    settings.Config.native = true;
    Start(QuickBehaviour(), settings);
    // The first loadRewardAd marks the end of the creation. WaitIdle() runs inside the condition
    // because the library works on real threads: without it 60 quick frames could pass before
    // those threads had done anything.
    ASSERT_TRUE(engine->RunUntil([&] { library->WaitIdle(); return library->CountCalls("loadRewardAd") > 0; }, 60))
        << Lines(log);
    EXPECT_EQ(CreationCalls(*library),
              (std::vector<std::string>{"setMediationInitListener", "onCreate", "getInterstitialAd", "newBannerView",
                                        "getUniNativeAd", "onStart", "onResume"}));
    EXPECT_TRUE(log.Contains("call initial Admanager in callback"));
    // One call for each of the four device ids in TestSettings().
    EXPECT_EQ(library->CountCalls("addTestDevices"), 4);
    // The local configuration names the sources in order, with the mediation ids first.
    std::string config = ConfigUtility::ConfigUtilityClient::getLocalConfig();
    // A find() result of 0 means the text starts with this piece, so the banner section must come
    // first and its sources must stand in exactly this order.
    EXPECT_EQ(config.find("{\"ad\":{\"banner\":{\"type\":\"priority\",\"ad\":[{\"type\":\"maxwrap\",\"id\":\"max/banner\","
                          "\"valid\":30},{\"type\":\"google\",\"id\":\"unit/banner-high\",\"valid\":30,\"bid\":0.6}"),
              0u)
        << config;
    EXPECT_NE(config.find("\"_rewarded\":{\"type\":\"priority\",\"ad\":[{\"type\":\"max\",\"id\":\"max/reward\"},"
                          "{\"type\":\"google\",\"id\":\"unit/reward\"}]}"),
              std::string::npos);
}

TEST_F(AdFixture, AConfigurationThatComesAfterTheTimeOutMakesNothingTwice) {
    eng::LogCapture log;
    AdBehaviour behaviour = QuickBehaviour();
    // With -1 no configuration arrives by itself; the test sends it by hand after the time-out.
    behaviour.ConfigUpdateDelayMs = -1;
    Start(behaviour);
    // The wait counts from the service's Init(), and start-up has already used some of it. If
    // start-up took 0.2 s, this runs 2.75 s and stops at 2.95 s; the 0.1 s further down then
    // crosses the 3 s mark.
    engine->RunFor(2.95f - SinceAdInit());
    EXPECT_FALSE(log.Contains("timeout for wait config update")) << "3 s to wait, and not a frame less";
    engine->RunFor(0.1f);
    EXPECT_TRUE(log.Contains("timeout for wait config update"));
    Settle(2);
    ASSERT_EQ(library->CountCalls("onCreate"), 1);
    // Emptied so that the messages checked next can only come from the late update, not from the
    // creation the time-out started.
    log.Clear();
    library->FireConfigCenterUpdate();
    Settle(2);
    EXPECT_TRUE(log.Contains("config center update successful"));
    EXPECT_TRUE(log.Contains("call initial Admanager in callback"));
    EXPECT_TRUE(log.Contains("Enter initialAdManager"));
    // The late update does enter initialAdManager again, as the log shows, yet the counts stay at
    // 1: entering twice must not create twice.
    EXPECT_EQ(library->CountCalls("onCreate"), 1);
    EXPECT_EQ(library->CountCalls("setPreferedBannerSize"), 1);
}

TEST_F(AdFixture, WithoutConfigurationOrMediationTheTimeOutsReleaseTheGame) {
    eng::LogCapture log;
    AdBehaviour behaviour = QuickBehaviour();
    behaviour.ConfigUpdatePending = false; // no wait: the first frame starts the creation
    behaviour.MediationDelayMs = -1;       // the mediation layer never reports
    Start(behaviour);
    engine->RunFrames(1);
    EXPECT_TRUE(log.Contains("timeout for wait config update"));
    EXPECT_TRUE(log.Contains("Enter initialAdManager"));
    // Again measured from Init(): this stops at 2.9 s, just before the limit, and the next 0.2 s
    // passes it at about 3.1 s. The configuration wait took no time here, so the 3 s belong to
    // mediation alone.
    engine->RunFor(2.9f - SinceAdInit());
    EXPECT_EQ(library->CountCalls("loadRewardAd"), 0) << "still waiting for mediation";
    engine->RunFor(0.2f);
    library->WaitIdle();
    EXPECT_TRUE(log.Contains("final timeout for wait initialAdManager"));
    EXPECT_EQ(library->CountCalls("loadRewardAd"), 1);
}

TEST_F(AdFixture, AQueryNeverHoldsTheGameLongerThanTwoSeconds) {
    StartAndLoad();
    // Shows that a reward ad really is loaded, so the false below can only come from the library's
    // silence.
    ASSERT_TRUE(adService->IsRewardLoaded());

    eng::LogCapture log;
    library->StallUiThread();
    // Real time, not game time: the query blocks the main thread, so no frame runs and the game's
    // clock cannot measure it. The bounds of 1.9 s and 3.0 s leave room for timer rounding and a
    // busy machine.
    auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(adService->IsRewardLoaded());
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_GE(waited, 1.9);
    EXPECT_LT(waited, 3.0);
    EXPECT_TRUE(log.Contains("IsRewardLoaded: the ad library did not answer within 2 s; answering false",
                             eng::LogLevel::Error));
    library->ReleaseUiThread();
    library->WaitIdle();
    // The late answer to the query that gave up is not taken for the next one's.
    AdBehaviour failing = library->Behaviour();
    // The ad is still loaded, so the late answer would be true. The next query is made to throw,
    // which must give false; a true here would mean that the old answer had been taken for the new
    // one.
    failing.ThrowInCalls = {"isRewardAdLoaded"};
    library->SetBehaviour(failing);
    EXPECT_FALSE(adService->IsRewardLoaded());
    Settle();
    EXPECT_TRUE(log.Contains("IsRewardLoaded failed: simulated failure in isRewardAdLoaded", eng::LogLevel::Error));
}

// The library's count stays at 0, so the false is given on the game's side, with no call that
// could block.
TEST_F(AdFixture, BeforeTheAdsExistRewardedQueriesAnswerFalseWithoutTheLibrary) {
    AdBehaviour behaviour = QuickBehaviour();
    behaviour.ConfigUpdateDelayMs = -1; // the creation waits for the 3 s time-out
    Start(behaviour);
    EXPECT_FALSE(adService->IsRewardLoaded());
    EXPECT_EQ(library->CountCalls("isRewardAdLoaded"), 0);
}

TEST_F(AdFixture, AThrowingCreationStepKeepsWhatWasMadeAndStillFinishes) {
    eng::LogCapture log;
    AdBehaviour behaviour = QuickBehaviour();
    // The banner step comes after the interstitial and before onStart, so the failure leaves the
    // interstitial usable and onStart uncalled. The road still goes on to load, or StartAndLoad()
    // would fail.
    behaviour.ThrowAtCreationStep = "banner";
    StartAndLoad(behaviour);
    EXPECT_TRUE(log.Contains("simulated failure in banner", eng::LogLevel::Error));
    EXPECT_EQ(library->CountCalls("onStart"), 0);
    EXPECT_TRUE(adService->IsInterLoaded()) << "the interstitial was made before the failure";
    EXPECT_EQ(adService->GetSuggestBannerHeight(), 150);
}

TEST_F(AdFixture, InterstitialsAndAppOpenAdsWaitForTheCoolDown) {
    StartAndLoad();
    ASSERT_TRUE(adService->IsInterLoaded());
    EXPECT_FALSE(adService->ShowInterstitialAd(nullptr));
    // The number is the InterShowFailReason that the recording analytics writes down. Noted()
    // compares the whole line, so a failure for another reason does not match.
    EXPECT_TRUE(Noted("OnInterShowFail 0")) << "TimerNotZero in the first 30 s";
    engine->PostApplicationFocus(true);
    engine->RunFrames(3);
    library->WaitIdle();
    EXPECT_EQ(library->CountCalls("appOpen.showAdIfAvailable"), 0) << "no app-open ad while it runs";

    engine->RunFor(30.0f);
    int closed = 0;
    EXPECT_TRUE(adService->ShowInterstitialAd([&] { ++closed; }));
    EXPECT_TRUE(Noted("OnInterShow ' ' 1"));
    EXPECT_TRUE(Noted("OnInterShowSuccess"));
    // No frame has run since the show, so the timer must still be at its full 30 s; the tolerance
    // only covers rounding.
    EXPECT_NEAR(Manager().adTimer, 30.0f, 0.01f) << "a shown interstitial restarts the cool-down";
    EXPECT_TRUE(engine->RunUntil([&] { library->WaitIdle(); return closed == 1; }, 30))
        << "the close action runs when the ad is dismissed";

    // A rewarded ad needs no cool-down, and restarts it.
    Manager().adTimer = 12.0f;
    adService->ShowRewardAd(nullptr, RewardADType::SkipLevel);
    EXPECT_NEAR(Manager().adTimer, 30.0f, 0.01f);

    // Once it has run out, regaining focus shows an app-open ad, which restarts it too.
    engine->RunFor(31.0f);
    Settle(3);
    engine->PostApplicationFocus(true);
    ASSERT_TRUE(engine->RunUntil([&] { library->WaitIdle(); return Manager().adTimer > 29.0f; }, 120));
    EXPECT_TRUE(Noted("OnOpenAdShow"));
    library->WaitIdle();
    EXPECT_GE(library->CountCalls("appOpen.fetchAd"), 2) << "fetched again after the attempt";
}

TEST_F(AdFixture, FewerAdsGroupAGetsTheLongerCoolDownAndShareRestartsItInFull) {
    Start();
    // The group changes after the services are built, so the service's own Start() is run again by
    // hand before each cool-down is read.
    experiments->LessAd.group = ExperimentGroup::A;
    adService->Start();
    // Starts from zero, so the 60 s below must come from the call that follows.
    Manager().adTimer = 0.0f;
    adService->SetADFreeCountDown(2);
    EXPECT_FLOAT_EQ(Manager().adTimer, 60.0f);
    experiments->LessAd.group = ExperimentGroup::S;
    adService->Start();
    adService->ResetADFree();
    EXPECT_FLOAT_EQ(Manager().adTimer, 30.0f);
}

// One way a rewarded ad can end: Outcome picks the callbacks the library sends, Watched is what
// the overlay reports on closing. Both must allow the reward for a success action to run.
struct Ending {
    RewardOutcome Outcome;
    bool Watched;
    int Successes;   // success actions run
    int AfterFrames; // frames after the frame that takes the events
};

class RewardedEndings : public AdFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(RewardedEndings, AGrantedRewardPaysOnceOneFrameLaterAndADismissalPaysNothing) {
    const Ending ending = GetParam();
    AdBehaviour behaviour = QuickBehaviour();
    behaviour.Outcome = ending.Outcome;
    StartAndLoad(behaviour);
    // The overlay stands for the player here: it closes at once, watched or not.
    library->SetPresenter([&, watched = ending.Watched](const ConfigUtility::Simulated::FullScreenShow& show) {
        library->FinishFullScreen(show.Id, watched);
    });
    int successes = 0;
    std::thread::id ranOn;
    int ranAtFrame = -1;
    adService->ShowRewardAd(
        [&] {
            ++successes;
            ranOn = std::this_thread::get_id();
            ranAtFrame = eng::Time::FrameCount();
        },
        RewardADType::GetAddPipeItem);
    library->WaitIdle();
    // If the counter reads 100 here, the queued events are taken in frame 101, and with
    // AfterFrames 1 the success action must run in frame 102. WaitIdle() has to come first, or the
    // events might not be queued yet.
    const int taken = eng::Time::FrameCount() + 1; // the next frame takes the events
    // Two frames are enough to take the events and pay; the other two would show a second payment.
    engine->RunFrames(4);
    EXPECT_EQ(successes, ending.Successes);
    if (ending.Successes) {
        EXPECT_EQ(ranOn, std::this_thread::get_id()) << "on the main thread";
        EXPECT_EQ(ranAtFrame, taken + ending.AfterFrames);
        EXPECT_TRUE(Noted("OnRewardShow bottle"));
    } else {
        // The prefix covers both OnRewardShow and OnRewardAdShow.
        EXPECT_EQ(CountNoted("OnReward"), 0) << "a dismissal without reward reports nothing";
    }
}

// The first three rows pay in the same frame whatever the order of reward and dismissal, even with
// no dismissal at all. The last row has a granting outcome but an unwatched ad, and pays nothing.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedEndings,
                         ::testing::Values(Ending{RewardOutcome::RewardThenDismiss, true, 1, 1},
                                           Ending{RewardOutcome::DismissThenReward, true, 1, 1},
                                           Ending{RewardOutcome::RewardWithoutDismiss, true, 1, 1},
                                           Ending{RewardOutcome::DismissOnly, true, 0, 0},
                                           Ending{RewardOutcome::NoCallbacks, true, 0, 0},
                                           Ending{RewardOutcome::RewardThenDismiss, false, 0, 0}));

TEST(AdPlacements, EachPlacementReportsItsWordInItsModes) {
    // SpecialLevel stands in for the modes that are neither daily nor normal. An empty word in the
    // table means the placement has none in that mode.
    const int daily = static_cast<int>(GameMode::DailyChallenge), normal = static_cast<int>(GameMode::Normal),
              other = static_cast<int>(GameMode::SpecialLevel);
    struct Row {
        RewardADType Type;
        const char *Daily, *Normal, *Other;
    };
    const Row rows[] = {
        {RewardADType::GetAddPipeItem, "daily_bottle", "bottle", ""},
        {RewardADType::GetTapItem, "daily_tap", "tap", ""},
        {RewardADType::GetUndoItem, "daily_undo", "undo", ""},
        {RewardADType::GetShowAnswerItem, "daily_hint", "", ""},
        {RewardADType::NormalLevelEndGetGift, "free_gift", "free_gift", "free_gift"},
        {RewardADType::DailyChallengeCalendarUnlock, "unlock_challenge", "unlock_challenge", "unlock_challenge"},
        {RewardADType::DailyChallengeRevive, "daily_revive", "", ""},
        {RewardADType::ShopGetCoin, "shop_coins", "shop_coins", "shop_coins"},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(ADService::RewardShowWhere(row.Type, daily), row.Daily) << RewardADTypeName(row.Type);
        EXPECT_STREQ(ADService::RewardShowWhere(row.Type, normal), row.Normal) << RewardADTypeName(row.Type);
        EXPECT_STREQ(ADService::RewardShowWhere(row.Type, other), row.Other) << RewardADTypeName(row.Type);
    }
    // These ten types have no word in any of the three modes. With the eight rows above they make
    // 18, the number of values the next test runs through, so a new type belongs in one of the two
    // lists and in that loop's bound.
    for (RewardADType type : {RewardADType::NormalLevelEndGetMoreCoin, RewardADType::SkipLevel,
                              RewardADType::DogLevelEndGetDoubleReward, RewardADType::PlaySpecialLevelAgain,
                              RewardADType::SpecialLevelEndGetItem, RewardADType::SpecialLevelEndGetGift,
                              RewardADType::BonusLevelContinue, RewardADType::PlayChallengeLevelAgain,
                              RewardADType::PaletteColorUnlock, RewardADType::ChallengeLevelContinue})
        for (int mode : {daily, normal, other})
            EXPECT_STREQ(ADService::RewardShowWhere(type, mode), "") << RewardADTypeName(type);
}

TEST_F(AdFixture, EveryPlacementPaysBeforeItsReportsWithTheGroupsReports) {
    StartAndLoad();
    experiments->NewLevel.group = ExperimentGroup::B;
    experiments->NoDog.group = ExperimentGroup::S;
    eng::LogCapture log;
    for (int value = 1; value <= 18; ++value) {
        // Emptied for each placement, so that the reports found belong to this one and a journal
        // size of 0 at payment means nothing was reported before it.
        journal.clear();
        bool paid = false;
        size_t paidAt = 0;
        adService->ShowRewardAd(
            [&] {
                paid = true;
                paidAt = journal.size();
            },
            static_cast<RewardADType>(value));
        ASSERT_TRUE(engine->RunUntil([&] { library->WaitIdle(); return paid; }, 30)) << value;
        EXPECT_EQ(paidAt, 0u) << "the success action runs before any report";
        EXPECT_TRUE(Noted("OnRewardAdShow " + std::to_string(value)));
        EXPECT_TRUE(Noted("OnNewLevelTypeBRewardShow"));
        EXPECT_TRUE(Noted("OnNoDogGroupSRewardShow"));
        EXPECT_EQ(CountNoted("OnLessAdGroup"), 0) << "no fewer-ads group, no report of it";
        EXPECT_TRUE(log.Contains(std::string("RewardAD Type: ") + RewardADTypeName(static_cast<RewardADType>(value))));
        // Lets the ad finish closing and its events arrive before the next placement asks for a
        // show.
        Settle(3);
    }
}

TEST_F(AdFixture, ManyEventsFromOtherThreadsAllRunOnTheMainThread) {
    StartAndLoad();
    // A listener of the test's own, tied to no ad, so the counts hold only the events sent below.
    auto proxy = std::make_shared<ConfigUtility::RewardVideoAdListener>();
    const std::thread::id main = std::this_thread::get_id();
    // Plain integers suffice because the handlers are expected on the main thread alone; offMain
    // counts a handler that runs elsewhere.
    int rewards = 0, dismissals = 0, offMain = 0;
    proxy->OnFinishWithReward.Add([&](const void*, const ConfigUtility::EventArgs&) {
        offMain += std::this_thread::get_id() != main;
        ++rewards;
    });
    proxy->OnDismiss.Add([&](const void*, const ConfigUtility::EventArgs&) {
        offMain += std::this_thread::get_id() != main;
        ++dismissals;
    });
    constexpr int threads = 4, perThread = 2500;
    std::vector<std::thread> senders;
    // Holds the senders back until all four exist, so that they send at the same time rather than
    // one after another.
    std::atomic<bool> go{false};
    for (int t = 0; t < threads; ++t)
        senders.emplace_back([&] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < perThread; ++i) {
                proxy->onFinishWithReward(nullptr);
                proxy->onDismiss(nullptr);
            }
        });
    go = true;
    // The game keeps running frames while the events pour in.
    for (int frame = 0; frame < 20 || rewards + dismissals < 2 * threads * perThread; ++frame) {
        engine->RunFrames(1);
        if (frame > 2000)
            break;
    }
    for (auto& sender : senders)
        sender.join();
    // Takes the events that were queued after the loop's last frame; it must follow the joins,
    // when nothing more can be sent.
    engine->RunFrames(1);
    EXPECT_EQ(rewards, threads * perThread);
    EXPECT_EQ(dismissals, threads * perThread);
    EXPECT_EQ(offMain, 0);
}

TEST(DummyConfigUtilityClient, AnswersNothingAndKeepsTheBannerHeight) {
    eng::Engine engine;
    ConfigUtility::DummyConfigUtilityClient client;
    client.initialize(nullptr, nullptr);
    EXPECT_TRUE(client.rewardListener && client.interadListener && client.bannerListener);
    EXPECT_FALSE(client.nativeListener);
    EXPECT_EQ(client.getSuggestBannerAdHeight(), 150);
    EXPECT_FALSE(client.IsRewardLoaded());
    int answers = 0;
    // A true answer adds 100 and a false one adds 1, so a total of exactly 1 proves a single
    // answer of false. The total is still 0 before the frame: the answer must not come inside
    // Start().
    eng::Scheduler::Current().Start(client.ShowRewardAdCo([&](bool loaded) { answers += loaded ? 100 : 1; }));
    eng::Scheduler::Current().Start(client.IsBannerLoadedCo(nullptr));
    EXPECT_EQ(answers, 0);
    engine.RunFrames(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdFixture, InTheEditorNoAdLoadsAndInterstitialsFailAsNotLoaded) {
    // Has to precede Start(), while the client is not yet chosen; TearDown() sets it back for the
    // next test.
    eng::Application::SetIsEditor(true);
    Start();
    EXPECT_FALSE(adService->IsRewardLoaded());
    EXPECT_EQ(adService->GetSuggestBannerHeight(), 150);
    // With the cool-down out of the way, the failure must be reported as reason 1 and not as
    // reason 0, the running timer.
    Manager().adTimer = 0.0f;
    EXPECT_FALSE(adService->ShowInterstitialAd(nullptr));
    EXPECT_TRUE(Noted("OnInterShowFail 1"));
    EXPECT_TRUE(library->Calls().empty()) << "the editor client never reaches the library";
}

} // namespace
} // namespace ads

namespace ads {
namespace {

TEST_F(AdFixture, AThrowingAppOpenShowCountsAsNotShownAndFetchesAgain) {
    AdBehaviour behaviour = QuickBehaviour();
    behaviour.ThrowInCalls = {"showAdIfAvailable"};
    StartAndLoad(behaviour);
    Manager().adTimer = 0.0f;
    eng::LogCapture log;
    // Start-up has already fetched, so the test compares with this count rather than with a fixed
    // number.
    const int fetches = library->CountCalls("appOpen.fetchAd");
    engine->PostApplicationFocus(true);
    ASSERT_TRUE(engine->RunUntil([&] { library->WaitIdle(); return log.Contains("Try show Open Ad: False"); }, 60));
    // The new fetch goes through the library's threads, so they must finish before it is counted.
    Settle(2);
    EXPECT_TRUE(log.Contains("showAdIfAvailable failed: simulated failure in showAdIfAvailable", eng::LogLevel::Error));
    EXPECT_LE(Manager().adTimer, 0.0f) << "nothing shown, so the cool-down does not restart";
    EXPECT_EQ(library->CountCalls("appOpen.fetchAd"), fetches + 1);
}

} // namespace
} // namespace ads
