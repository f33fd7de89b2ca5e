// The in-store review flow: its outcomes (review shown, request or launch failing, no store),
// the store page as the fallback, the reviewed mark, and the input lock given back on every exit.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Camera.h"
#include "game/Manager/GoogleReviewManager.h"
#include "game/Service/IDataService.h"
#include "game/UI/UIManagerExtension.h"
#include "game/UI/UIService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/startup/DataOnlySteps.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace {

using Vortan::StoreReview::ReviewErrorCode;
using Vortan::StoreReview::ReviewManager;
using Vortan::UI::UIManager;

// Compared whole with the address the recording opener took, so a change in the app id or the form
// of the address fails the tests.
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=com.vortan.colourtubes";

class ReviewFlowTest : public ::testing::Test {
protected:
    // The application, UI and review managers keep static state that outlives a test, so they are
    // reset before the engine and the services are built on them.
    void SetUp() override {
        eng::Application::ResetForTests();
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::SdlImageIO::Install();
        eng::Camera::SetScreenSize({1080, 1920});
        UIManager::ResetForTests();
        UIManagerExtension::ResetForTests();
        engine = std::make_unique<eng::Engine>();
        // Counts exceptions that escape a routine, so a test can check that a throwing callback
        // was reported and did not vanish.
        engine->SetUnhandledExceptionHandler([this](std::exception_ptr) { ++unhandled; });
        ReviewManager::ResetForTests();
        ReviewManager::Config() = {};
        // The UI, the review service and the data service: the three the flow works with.
        startup::DataOnlySteps(temp.Path());
        MainServiceLocator::Provide<IUIService>(1, "UIService", [] { return std::make_shared<UIService>(); });
        MainServiceLocator::Provide<IGoogleReviewService>(4, "GoogleReviewManager",
                                                          [] { return std::make_shared<GoogleReviewManager>(); });
        ASSERT_TRUE(vw::test::StartServices(*engine));
        // A borrowed pointer: the locator owns the service, and the pointer is dead once TearDown
        // resets the locator.
        review = MainServiceLocator::I().GetService<IGoogleReviewService>();
        eng::Application::DefaultUrlOpener().Clear();
    }
    // The services go first, while the engine they work with still exists. The static managers and
    // the resource cache are cleared so that the next test starts anew.
    void TearDown() override {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        UIManagerExtension::ResetForTests();
        UIManager::ResetForTests();
        engine.reset();
        ReviewManager::ResetForTests();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
        eng::Application::ResetForTests();
    }

    UserData& User() { return MainServiceLocator::I().GetService<IDataService>()->UserData(); }
    bool Locked() { return UIManager::I()->IsLockInput(); }
    const std::vector<std::string>& Opened() { return eng::Application::DefaultUrlOpener().Opened(); }
    // With an owner the routine ends when that object is destroyed. Without one it runs until it
    // finishes.
    eng::TaskHandle Begin(eng::Task<void> routine, eng::Handle<eng::Object> owner = {}) {
        return eng::Scheduler::Current().Start(std::move(routine), owner);
    }
    // Gives false when 600 frames were not enough, so a stuck flow fails the test and does not
    // hang it.
    bool Finish(eng::TaskHandle& routine) { return engine->RunUntil([&] { return !routine.IsRunning(); }, 600); }

    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine;
    IGoogleReviewService* review = nullptr;
    int unhandled = 0;
};

TEST_F(ReviewFlowTest, EachOutcomeMarksThePlayerReviewedAndFallsBackToTheStorePageWhereTheReviewCannotShow) {
    enum class Before { Nothing, RequestRunning, RequestDone };
    struct Case {
        const char* name;
        Before before;
        // `request` and `launch` are what the store answers at each stage. `launched` tells
        // whether a launch is tried, not whether it succeeds: "launch failed" has both `launched`
        // and `storePage` true.
        ReviewErrorCode request, launch;
        bool launched, storePage;
        const char* logged;
    };
    // One service for all: the first case is the one whose service never asked the store ahead
    // (the review information stays from one request to the next).
    const Case cases[] = {
        {"no request before", Before::Nothing, ReviewErrorCode::NoError, ReviewErrorCode::NoError, false, true, nullptr},
        {"review shown", Before::RequestDone, ReviewErrorCode::NoError, ReviewErrorCode::NoError, true, false, nullptr},
        {"request failed", Before::RequestDone, ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, false, true,
         "requestFlowOperation:ErrorRequestingFlow"},
        {"no store", Before::RequestDone, ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, false, true,
         "requestFlowOperation:PlayStoreNotFound"},
        {"launch failed", Before::RequestDone, ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, true, true,
         "launchFlowError:ErrorLaunchingFlow"},
        {"request still running", Before::RequestRunning, ReviewErrorCode::NoError, ReviewErrorCode::NoError, false, true,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewManager::ResetForTests();
        // The request takes 0.5 s and the review 1 s, each followed by the result it ends with.
        ReviewManager::Config() = {0.5, c.request, 1.0, c.launch};
        eng::Application::DefaultUrlOpener().Clear();
        // The mark is set by every outcome, so it must be taken back before each case to be seen
        // set again.
        User().Reviewed = false;
        eng::LogCapture log;
        eng::TaskHandle request;
        if (c.before != Before::Nothing) {
            // In the running case the flow starts at once, with the 0.5 s request still open. It
            // does not wait for the request and goes to the store page.
            request = Begin(review->IE_PreRequire());
            if (c.before == Before::RequestDone) {
                ASSERT_TRUE(Finish(request));
            }
        }
        EXPECT_FALSE(User().Reviewed) << "asking the store ahead marks nothing";

        int called = 0;
        bool reviewedAtCallback = false, lockedAtCallback = false;
        // The callback notes the state at the moment it is called, since the order is the point:
        // first the reviewed mark, then the callback, and the input lock is released last.
        eng::TaskHandle flow = Begin(review->IE_Review([&] {
            ++called;
            reviewedAtCallback = User().Reviewed;
            lockedAtCallback = Locked();
        }));
        if (c.launched) {
            // No frame has run yet, so the lock must be taken in the part of the routine that runs
            // as it starts. Taken later, a touch could slip in between.
            EXPECT_TRUE(Locked()) << "touches wait while the review shows";
            engine->RunFor(0.9f);
            EXPECT_EQ(called, 0) << "the callback waits for the review to end";
        }
        ASSERT_TRUE(Finish(flow));
        EXPECT_EQ(called, 1);
        EXPECT_TRUE(reviewedAtCallback);
        EXPECT_TRUE(lockedAtCallback) << "input is given back after the callback";
        EXPECT_FALSE(Locked());
        EXPECT_EQ(ReviewManager::LaunchCount(), c.launched ? 1 : 0);
        EXPECT_EQ(Opened(), c.storePage ? std::vector<std::string>{StorePage} : std::vector<std::string>{});
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
        // Lets a request that is still running end here, so that it does not reach into the next
        // case after the store has been reset.
        Finish(request);
    }
}

TEST_F(ReviewFlowTest, TheInputLockIsGivenBackWhenTheCallbackThrowsAndWhenTheScreenGoesMidFlow) {
    ReviewManager::Config() = {0.1, ReviewErrorCode::NoError, 1.0, ReviewErrorCode::NoError};
    eng::TaskHandle request = Begin(review->IE_PreRequire());
    ASSERT_TRUE(Finish(request));

    eng::TaskHandle flow = Begin(review->IE_Review([] { throw std::runtime_error("the prompt broke"); }));
    ASSERT_TRUE(Finish(flow));
    // The exception is not swallowed by the flow: the routine ends as faulted and the engine's
    // handler sees it exactly once. The lock must be released on that road too.
    EXPECT_EQ(flow.Status(), eng::TaskStatus::Faulted);
    EXPECT_EQ(unhandled, 1);
    EXPECT_FALSE(Locked());
    // The mark is set before the callback runs, so a callback that throws does not lose it.
    EXPECT_TRUE(User().Reviewed);

    // The rating prompt owns the routine; destroying it mid-review ends the routine.
    eng::SceneObject* prompt = engine->GetScene().CreateObject("ReviewUIForm");
    int called = 0;
    flow = Begin(review->IE_Review([&] { ++called; }), eng::Handle<eng::Object>(prompt));
    // 0.3 s into a review of 1 s, so the routine is waiting for the review when its owner goes. No
    // new request was made: the information from the first one still serves.
    engine->RunFor(0.3f);
    ASSERT_TRUE(Locked());
    engine->GetScene().Destroy(prompt);
    engine->RunFrames(2);
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_FALSE(Locked());
    // The lock came back although the callback did not run, so its release must not depend on
    // reaching the end of the routine.
    EXPECT_EQ(called, 0);
}

} // namespace
