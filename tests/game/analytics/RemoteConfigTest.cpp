// The remote configuration stand-in: defaults, and each outcome its fetch can be set to.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/task/Scheduler.h"
#include "game/Firebase/RemoteConfig.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vortan::Firebase;

// Defaults, a fetch and, when it succeeded, an activation, as the attribution step does them.
eng::Task<void> DefaultsFetchActivate() {
    std::map<std::string, std::string> defaults;
    defaults["fromIAPAD"] = "false";
    defaults["fromIAAAD"] = "false";
    co_await RemoteConfig::SetDefaultsAsync(std::move(defaults));
    co_await RemoteConfig::FetchAsync(0);
    // Only a fetch that ended in success is activated. One that returns while its status is still
    // pending skips this and the task ends normally; one that throws never gets here.
    if (RemoteConfig::LastFetch() == LastFetchStatus::Success)
        co_await RemoteConfig::ActivateAsync();
}

// RemoteConfig keeps its state in statics shared by all tests, so it is reset both before and
// after each one.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoteConfig::ResetForTests();
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before a fetch can read it.
        std::ofstream(values) << R"({"fromIAPAD": true, "cap": 12, "name": "x"})";
        RemoteConfig::Fetch().ValuesFile = values;
        RemoteConfig::Fetch().DelaySeconds = 0.5;
        // Some fetches are meant to fault the task; the exception is swallowed here and the tests
        // judge the outcome by the handle's status.
        engine.SetUnhandledExceptionHandler([](std::exception_ptr) {});
    }
    void TearDown() override { RemoteConfig::ResetForTests(); }

    eng::TaskHandle Run() { return eng::Scheduler::Current().Start(DefaultsFetchActivate()); }

    vw::test::TempDir temp;
    // Built from temp, so it must stay declared after it.
    std::filesystem::path values = temp / "remote_config.json";
    eng::Engine engine;
};

TEST_F(RemoteConfigTest, ASuccessfulFetchActivatesTheFilesValuesOverTheDefaults) {
    eng::TaskHandle handle = Run();
    engine.RunFor(0.45f);
    EXPECT_TRUE(handle.IsRunning()) << "the fetch answers after its delay";
    EXPECT_FALSE(RemoteConfig::GetValue("fromIAPAD").BooleanValue()) << "the default until then";
    // 0.45 + 0.1 seconds passes the 0.5 set as the delay.
    engine.RunFor(0.1f);
    EXPECT_EQ(handle.Status(), eng::TaskStatus::Succeeded);
    EXPECT_TRUE(RemoteConfig::GetValue("fromIAPAD").BooleanValue());
    // The file has no such key, so its default outlives the activation.
    EXPECT_FALSE(RemoteConfig::GetValue("fromIAAAD").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("cap").LongValue(), 12);
    EXPECT_EQ(RemoteConfig::GetValue("name").StringValue(), "x");
    // A key in neither the defaults nor the file reads as an empty string.
    EXPECT_EQ(RemoteConfig::GetValue("missing").StringValue(), "");
}

TEST_F(RemoteConfigTest, FailurePendingNeverAndThrowingFetchesKeepTheDefaults) {
    struct Case {
        FetchOutcome Outcome;
        eng::TaskStatus Status;
        LastFetchStatus Last;
    };
    // Failure and Throws both fault the task, but only Failure records a status; Never leaves the
    // task waiting on the fetch.
    for (const Case& c : {Case{FetchOutcome::Failure, eng::TaskStatus::Faulted, LastFetchStatus::Failure},
                          Case{FetchOutcome::Pending, eng::TaskStatus::Succeeded, LastFetchStatus::Pending},
                          Case{FetchOutcome::Never, eng::TaskStatus::Running, LastFetchStatus::None},
                          Case{FetchOutcome::Throws, eng::TaskStatus::Faulted, LastFetchStatus::None}}) {
        SCOPED_TRACE(static_cast<int>(c.Outcome));
        // Without a reset the status left by one case would leak into the next, which may expect
        // None.
        RemoteConfig::ResetForTests();
        RemoteConfig::Fetch().ValuesFile = values;
        RemoteConfig::Fetch().Outcome = c.Outcome;
        eng::TaskHandle handle = Run();
        engine.RunFor(2.0f);
        EXPECT_EQ(handle.Status(), c.Status);
        EXPECT_EQ(RemoteConfig::LastFetch(), c.Last);
        EXPECT_FALSE(RemoteConfig::GetValue("fromIAPAD").BooleanValue());
        // The Never case is still running here and must not live on into the next round.
        handle.Stop();
    }
}

} // namespace
