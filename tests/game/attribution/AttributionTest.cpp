// Install attribution: the classification of a status, the start-up step with its bound and its
// report (first answer, changes, the platform), and the milestone events of the level flow.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/Manager/AdjustManager.h"
#include "game/Utility/AttributionStartup.h"
#include "game/Utility/AttributionStatus.h"
#include "tests/game/attribution/AttributionFixture.h"
#include "tests/support/StartServices.h"

namespace attribution {
namespace {

using Vortan::Firebase::FetchOutcome;
using Vortan::Firebase::RemoteConfig;

// Adapts a task that returns a value to the void task the scheduler is given here. The result
// lands in `out` only when the step completes, so a step that throws leaves `out` as it was. `out`
// is a reference held across the wait and must outlive the routine, which a fixture member does.
eng::Task<void> Keep(eng::Task<std::shared_ptr<AttributionStatus>> step, std::shared_ptr<AttributionStatus>& out) {
    out = co_await std::move(step);
}

class AttributionTest : public AttributionFixture {
protected:
    // The start-up's attribution step, begun now; `reported` holds the status once it ends.
    eng::TaskHandle BeginStep() {
        // Cleared before each step, so a null `reported` means this step has not delivered a
        // status, and one left by an earlier start cannot pass for it.
        reported = nullptr;
        // The services are read at each call and not kept, because a test may rebuild the locator
        // and point `firebase` at another service between two steps.
        return eng::Scheduler::Current().Start(
            Keep(AttributionStartup::Run(*firebase, *MainServiceLocator::I().GetService<IDataService>()), reported));
    }
    // Running out of frames is only a non-fatal failure here. The null that is then returned stops
    // the caller at its own ASSERT_TRUE.
    std::shared_ptr<AttributionStatus> RunStep(int maxFrames = 120) {
        eng::TaskHandle step = BeginStep();
        EXPECT_TRUE(engine->RunUntil([&] { return !step.IsRunning(); }, maxFrames));
        return reported;
    }

    // Shared ownership is part of what is tested: once the step has ended, the use count tells
    // whether a routine still holds the status.
    std::shared_ptr<AttributionStatus> reported;
};

TEST_F(AttributionTest, ClassifiesTheNetworkTheCampaignAndTheRemoteFlags) {
    struct Case {
        const char* answer; // the attribution file, or null for none
        const char* remote;
        const char* line;
    };
    // Without a remote flag, a network other than Organic with a non-empty campaign reads as iaa:
    // Tapjoy with "Spring" gives True, TyrAds with "" gives False. Organic ignores its campaign,
    // even "Spring IAP". A flag counts as the boolean true and as the string "true".
    const Case cases[] = {
        {nullptr, "{}", "platform : Organic, iaa: False, iap: False, offerwall: False"},
        {R"({"network": "Organic", "campaign": "Spring IAP"})", "{}",
         "platform : Organic, iaa: False, iap: False, offerwall: False"},
        // Offer walls by name, in any letter case; the platform keeps its own spelling.
        {R"({"network": "Tapjoy", "campaign": "Spring"})", "{}",
         "platform : Tapjoy, iaa: True, iap: False, offerwall: True"},
        {R"({"network": "TyrAds", "campaign": ""})", "{}", "platform : TyrAds, iaa: False, iap: False, offerwall: True"},
        {R"({"network": "playio", "campaign": "x"})", "{}", "platform : playio, iaa: True, iap: False, offerwall: True"},
        // A remote flag makes the platform a paid network and no offer wall.
        {R"({"network": "Tapjoy", "campaign": "Spring"})", R"({"fromIAAAD": true})",
         "platform : Google Ads, iaa: True, iap: False, offerwall: False"},
        {R"({"network": "Mistplay"})", R"({"fromIAPAD": "true"})",
         "platform : Google Ads, iaa: False, iap: True, offerwall: False"},
        {nullptr, R"({"fromIAPAD": true, "fromIAAAD": true})", "platform : Google Ads, iaa: True, iap: True, offerwall: False"},
        // " IAP" with its space marks a purchase campaign; "IAP" at the start does not.
        {R"({"network": "unity", "campaign": "Spring IAP"})", "{}", "platform : unity, iaa: True, iap: True, offerwall: False"},
        {R"({"network": "unity", "campaign": "IAP_spring"})", "{}", "platform : unity, iaa: True, iap: False, offerwall: False"},
        // Records with a name missing read as organic / an empty campaign.
        {R"({"network": "Tapjoy"})", "{}", "platform : Tapjoy, iaa: False, iap: False, offerwall: True"},
        {R"({"network": "Tapjoy", "campaign": null})", "{}", "platform : Tapjoy, iaa: False, iap: False, offerwall: True"},
        {R"({"campaign": "Spring IAP"})", "{}", "platform : Organic, iaa: False, iap: False, offerwall: False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer ? c.answer : "no attribution") + " / " + c.remote);
        // Each row needs a fresh start, since the SDK keeps an answer once it has come. Without it
        // the rows with no answer could report the network of the row before.
        FreshStart();
        if (c.answer)
            Answer(c.answer);
        Remote(c.remote);
        Vortan::Attribution::AdjustSdk::Start();
        // The status is driven directly, without the start-up step, so only the classification is
        // under test. It lives on the stack while its routine runs, so the loop waits for the
        // routine to end before the status goes out of scope.
        AttributionStatus status;
        eng::TaskHandle init = eng::Scheduler::Current().Start(status.intitializeAsync());
        ASSERT_TRUE(engine->RunUntil([&] { return !init.IsRunning(); }, 60));
        // A routine that threw is no longer running either, so the end of the wait alone does not
        // prove success.
        EXPECT_EQ(init.Status(), eng::TaskStatus::Succeeded);
        EXPECT_EQ(status.StatusLine(), c.line);
    }
}

TEST_F(AttributionTest, TheFirstAnswerOfTheDeviceThenOnlyItsChangesAndThePlatformAtEveryStart) {
    struct Start {
        const char* answer;
        const char* remote;
        std::vector<std::string> first, changed;
        const char* platform;
    };
    // The rows are successive starts of one device and depend on their order, as the saved user
    // data carries over. Row 1 records "no", row 3 turns to an offer wall and sends no2yes, row 4
    // changes only the letter case and so sends no change, and row 5 loses the offer wall through
    // the remote flag and sends yes2no.
    const Start starts[] = {
        {nullptr, "{}", {"no"}, {}, "Organic"},
        {nullptr, "{}", {}, {}, "Organic"},
        {R"({"network": "Tapjoy", "campaign": "c"})", "{}", {}, {"no2yes"}, "Tapjoy"},
        {R"({"network": "tapjoy", "campaign": "c"})", "{}", {}, {}, "tapjoy"},
        {R"({"network": "Tapjoy", "campaign": "c"})", R"({"fromIAAAD": true})", {}, {"yes2no"}, "Google Ads"},
    };
    int number = 0;
    for (const Start& start : starts) {
        SCOPED_TRACE("start " + std::to_string(++number));
        FreshStart();
        // The sink gathers events across starts. Cleared here, the exact comparisons below see
        // this start alone.
        sink->Clear();
        if (start.answer)
            Answer(start.answer);
        Remote(start.remote);
        Vortan::Attribution::AdjustSdk::Start();
        eng::LogCapture log;
        ASSERT_TRUE(RunStep());
        EXPECT_EQ(Values("offerwall_attribution"), start.first);
        EXPECT_EQ(Values("offerwall_attribution_changed"), start.changed);
        EXPECT_EQ(Values("attribution_platform"), std::vector<std::string>{start.platform});
        EXPECT_TRUE(log.Contains("platform : " + std::string(start.platform) + ", iaa: "));
        // The flag is true once the first answer has been recorded, not while it is still due.
        // That is why the test sets it to false further down to get a device without an answer.
        EXPECT_TRUE(User().isFirstAttribution);
        // The saved value is what the next row's answer is compared with to find a change.
        EXPECT_EQ(User().lastOfferWallAttribution, reported->isOfferWallUser());
    }

    // A device whose first answer is an offer wall.
    User().isFirstAttribution = false;
    FreshStart();
    sink->Clear();
    Answer(R"({"network": "Mistplay", "campaign": "c"})");
    Vortan::Attribution::AdjustSdk::Start();
    ASSERT_TRUE(RunStep());
    // The last row above left the saved offer-wall value false, so a "yes" here shows the
    // first-answer road was taken and not the one for changes, which would have said no2yes.
    EXPECT_EQ(Values("offerwall_attribution"), std::vector<std::string>{"yes"});
    EXPECT_TRUE(User().lastOfferWallAttribution);
}

// An answer that comes only after the start-up has read the status (here 2 s) is kept by the
// SDK once it has come, as a phone's SDK keeps it: the next launch reports it at once.
TEST_F(AttributionTest, AnAnswerThatComesLateIsKeptAndTheNextLaunchHasIt) {
    FreshStart();
    // The delay outlasts the step below, which ends without the answer and reports Organic.
    Answer(R"({"network": "Tapjoy", "campaign": "c", "delaySeconds": 2})");
    AdjustManager::EnsureRegistered();
    eng::SceneObject* sdk = eng::Resources::Instantiate(AdjustManager::TemplatePath); // starts the SDK
    ASSERT_NE(sdk, nullptr);
    ASSERT_TRUE(RunStep());
    EXPECT_EQ(Values("attribution_platform"), std::vector<std::string>{"Organic"}) << "not come yet";
    // 2.5 s is more than the whole delay, so the answer has come however few frames the step above
    // took.
    engine->RunFor(2.5f); // the answer comes while the game runs on
    engine->GetScene().Destroy(sdk);
    engine->RunFrames(1);

    FreshStart(true); // the next launch: its answer file is gone, the SDK's kept answer is not
    // Drops the first launch's Organic event, which would otherwise stand before Tapjoy in the
    // values.
    sink->Clear();
    Vortan::Attribution::AdjustSdk::Start();
    ASSERT_TRUE(RunStep());
    EXPECT_EQ(Values("attribution_platform"), std::vector<std::string>{"Tapjoy"});
}

TEST_F(AttributionTest, AnAnswerThatNeverComesIsReportedAsItStandsOnceTheBoundHasPassed) {
    // The times below, 9.5 s and then 10.5 s in all, are chosen around this value. If the default
    // changes, the test stops here with a clear reason.
    ASSERT_DOUBLE_EQ(AttributionSettings::Get().WaitSeconds, 10.0) << "the shipped bound";
    // The fetch neither succeeds nor fails, so nothing but the bound can end the step.
    RemoteConfig::Fetch().Outcome = FetchOutcome::Never;
    Vortan::Attribution::AdjustSdk::Start();
    eng::LogCapture log;
    eng::TaskHandle step = BeginStep();
    engine->RunFor(9.5f);
    EXPECT_TRUE(step.IsRunning());
    EXPECT_TRUE(log.Contains("wait attribution"));
    // The platform is held back until the step ends, so no provisional value goes out during the
    // wait.
    EXPECT_TRUE(Values("attribution_platform").empty());
    engine->RunFor(1.0f);
    ASSERT_FALSE(step.IsRunning());
    EXPECT_TRUE(log.Contains("no attribution answer after 10"));
    EXPECT_EQ(Values("offerwall_attribution"), std::vector<std::string>{"no"});
    EXPECT_EQ(Values("attribution_platform"), std::vector<std::string>{"Organic"});
    // `reported` must be the sole owner. A routine left waiting on the fetch would still hold its
    // share and make the count 2.
    EXPECT_EQ(reported.use_count(), 1) << "the unfinished update was stopped and let the status go";

    // The bound is a setting.
    AttributionSettings settings = AttributionSettings::Get();
    // With a bound of 2 s the step must still run at 1.9 s and be over at 2.1 s.
    settings.WaitSeconds = 2.0;
    AttributionSettings::Set(settings);
    FreshStart();
    RemoteConfig::Fetch().Outcome = FetchOutcome::Never;
    step = BeginStep();
    engine->RunFor(1.9f);
    EXPECT_TRUE(step.IsRunning());
    engine->RunFor(0.2f);
    EXPECT_FALSE(step.IsRunning());
}

TEST_F(AttributionTest, AnAnalyticsSdkThatIsNeverReadyDoesNotHoldTheStepPastTheBound) {
    // The fixture's services are dropped and only the data service is started again, in a save
    // folder of its own. The recorded first answer checked at the end therefore comes from this
    // step.
    MainServiceLocator::Reset();
    startup::DataOnlySteps(temp.Path() / "saves2");
    ASSERT_TRUE(vw::test::StartServices(*engine));
    // Set before the service is created and registered, so that its dependency check finds the SDK
    // missing.
    Vortan::Firebase::FirebaseSdk::Check().Outcome = Vortan::Firebase::DependencyStatus::Missing;
    auto service = std::make_shared<FirebaseService>();
    firebase = service.get();
    MainServiceLocator::I().RegisterService<IFirebaseService>(service);
    // Waits for the dependency check to finish, so the step begins with the result known and no
    // race between the two.
    Vortan::Firebase::FirebaseSdk::LastCheck()->Wait();
    eng::LogCapture log;
    eng::TaskHandle step = BeginStep();
    engine->RunFor(10.1f);
    ASSERT_FALSE(step.IsRunning());
    // Still false after the step has ended, so the bound ended it and not a late initialisation.
    EXPECT_FALSE(firebase->InitDone());
    EXPECT_TRUE(log.Contains("the analytics SDK was not ready after 10"));
    EXPECT_EQ(reported->getPlatform(), "Organic");
    EXPECT_TRUE(User().isFirstAttribution) << "the answer is recorded; its events wait for the SDK";
}

TEST_F(AttributionTest, AFetchThatFailsStillEndsInAReportWithTheNetworkAlreadyRead) {
    struct Case {
        FetchOutcome outcome;
        const char* logged;
    };
    // In the first two cases the fetch comes back without success and its status is logged. In the
    // third it throws, and the step must catch that and still report.
    const Case cases[] = {
        {FetchOutcome::Failure, "FetchComplete was unsuccessful\nLastFetchStatus: Failure"},
        {FetchOutcome::Pending, "FetchComplete was unsuccessful\nLastFetchStatus: Pending"},
        {FetchOutcome::Throws, "the attribution update failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        FreshStart();
        sink->Clear();
        Answer(R"({"network": "Tapjoy", "campaign": "Spring IAP"})");
        Remote(R"({"fromIAAAD": true})");
        RemoteConfig::Fetch().Outcome = c.outcome;
        Vortan::Attribution::AdjustSdk::Start();
        eng::LogCapture log;
        // 30 frames are about half a second at 60 a second, far below the 10 s bound, so the
        // failure itself must end the step.
        ASSERT_TRUE(RunStep(30));
        EXPECT_TRUE(log.Contains(c.logged, eng::LogLevel::Error));
        EXPECT_FALSE(log.Contains("AttributionStatus Update AttributionData async finish"));
        // The flag was never activated: the network of the record stands.
        EXPECT_EQ(Values("attribution_platform"), std::vector<std::string>{"Tapjoy"});
        // Comes from " IAP" in the campaign. The fromIAAAD flag alone would have given iap False,
        // so this too shows that the record was used.
        EXPECT_TRUE(reported->isIAPUser());
    }
}

TEST_F(AttributionTest, ASuccessfulUpdateRunsItsCallbackOnceAndLogsEachStep) {
    Answer(R"({"network": "Tapjoy", "campaign": "c"})");
    Vortan::Attribution::AdjustSdk::Start();
    AttributionStatus status;
    int calls = 0;
    eng::LogCapture log;
    // Both `status` and `calls` are locals that the routine refers to, so each update is run to
    // its end before the test returns.
    eng::TaskHandle update = eng::Scheduler::Current().Start(status.UpdateAttributioDataAsync([&] { ++calls; }));
    ASSERT_TRUE(engine->RunUntil([&] { return !update.IsRunning(); }, 30));
    EXPECT_EQ(calls, 1);
    for (const char* line : {"Fetching data...", "Remote data loaded and ready for use. Last fetch time ",
                             "AttributionStatus Update AttributionData async finish"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // A null callback is allowed. The count staying at 1 also shows that the first callback was
    // not kept and run again.
    update = eng::Scheduler::Current().Start(status.UpdateAttributioDataAsync(nullptr));
    ASSERT_TRUE(engine->RunUntil([&] { return !update.IsRunning(); }, 30));
    EXPECT_EQ(calls, 1);
}

TEST_F(AttributionTest, TheAdjustObjectStartsTheSdkWhoseAnswerComesAfterItsDelay) {
    Answer(R"({"network": "Tapjoy", "campaign": "c", "delaySeconds": 2})");
    AdjustManager::EnsureRegistered();
    // Registering the template only makes its path known to Instantiate. The SDK starts with the
    // object, as the checks below show.
    EXPECT_FALSE(Vortan::Attribution::AdjustSdk::IsStarted());
    eng::SceneObject* adjust = eng::Resources::Instantiate(AdjustManager::TemplatePath);
    ASSERT_NE(adjust, nullptr);
    ASSERT_NE(adjust->GetComponent<AdjustManager>(), nullptr);
    EXPECT_TRUE(Vortan::Attribution::AdjustSdk::IsStarted());
    EXPECT_FALSE(Vortan::Attribution::AdjustSdk::Attribution());
    // Just past the 2 s delay, which counts from the SDK's start.
    engine->RunFor(2.05f);
    ASSERT_TRUE(Vortan::Attribution::AdjustSdk::Attribution());
    EXPECT_EQ(Vortan::Attribution::AdjustSdk::Attribution()->network, "Tapjoy");
}

TEST_F(AttributionTest, EachMilestoneTokenIsSentAtItsLevelOnlyAndAgainAtEveryWinThere) {
    Vortan::Attribution::AdjustSdk::Start();
    std::vector<int> sentAt;
    // Runs well past the last milestone at 750, so a token sent at a level in between or beyond
    // would show up in the list.
    for (int level = 1; level <= 1000; ++level)
        if (AdjustManager::TrackLevelWin(level))
            sentAt.push_back(level);
    EXPECT_EQ(sentAt, (std::vector<int>{15, 30, 60, 150, 250, 500, 750}));
    // The tokens stand in the order of the levels above: level 15 sends k2pfwa and level 750 sends
    // z5cmet.
    EXPECT_EQ(NamesOfType(Vortan::Attribution::AdjustSdk::EventRecordType),
              (std::vector<std::string>{"k2pfwa", "m8tzqe", "r4vncl", "b7yhod", "w3gxki", "p9lsub", "z5cmet"}));
    // A daily or pet win while the player is still on level 15 sends it once more.
    sink->Clear();
    // No memory of sent tokens is kept: the same level was already won in the loop, and it sends
    // again.
    EXPECT_TRUE(AdjustManager::TrackLevelWin(15));
    EXPECT_EQ(NamesOfType(Vortan::Attribution::AdjustSdk::EventRecordType), std::vector<std::string>{"k2pfwa"});
}

} // namespace
} // namespace attribution
