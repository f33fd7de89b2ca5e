// The wrapper between the game and the analytics SDK: readiness, the queue before it, the
// debug echo, failed checks and the events file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Firebase/JsonLinesAnalyticsSink.h"
#include "game/Manager/FirebaseManager.h"
#include "tests/game/analytics/AnalyticsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vortan::Firebase;
using analytics::AnalyticsFixture;
using analytics::Params;

// Holds a manager that no test finds already started, so each test decides what is called before
// start-up, between start-up and the answer of the dependency check, and after it. The events are
// read from the sink that the base fixture provides.
class Wrapper : public AnalyticsFixture {
protected:
    // The handle is kept so that a test can tell the end of the start-up task apart from
    // readiness. Settings of the check, such as its delay, are made before this call.
    void Begin() { init = eng::Scheduler::Current().Start(manager.InitAsync()); }

    FirebaseManager manager;
    eng::TaskHandle init;
};

TEST_F(Wrapper, CallsBeforeReadinessWaitAndGoOutInCallOrderThenLaterOnesAtOnce) {
    Begin();
    int level = 12;
    manager.LogEvent(FixedName("first"), {{FixedName("level_idx"), level}});
    manager.SetUserProperty("kind", "new");
    // A name that holds a number reads the same at replay as at the call.
    manager.LogEvent([level] { return "test_level_type_S_win_" + std::to_string(level); }, {});
    EXPECT_FALSE(manager.InitDone());
    EXPECT_TRUE(sink->Records.empty());
    // The user property waits in the same queue as the two events, which is what keeps the order
    // between the two kinds of call.
    EXPECT_EQ(manager.PendingCount(), 3u);

    AnswerCheck();
    ASSERT_TRUE(manager.InitDone());
    EXPECT_TRUE(init.IsDone());
    manager.LogEvent(FixedName("after"), {});
    // An assertion and not an expectation, because the lines below index records 0 to 3.
    ASSERT_EQ(sink->Records.size(), 4u);
    EXPECT_EQ(sink->Records[0].name, "first");
    EXPECT_EQ(sink->Records[0].params, (Params{{"level_idx", "12"}}));
    EXPECT_EQ(sink->Records[1].type, "user_property");
    EXPECT_EQ(sink->Records[1].params, (Params{{"value", "new"}}));
    EXPECT_EQ(sink->Records[2].name, "test_level_type_S_win_12");
    EXPECT_EQ(sink->Records[3].name, "after");
    EXPECT_EQ(manager.PendingCount(), 0u);
    // The sequence counts from 1 over events and user properties alike: records 0 to 3 carry 1 to
    // 4, with no gap or restart where the replay ends and direct sending begins.
    for (size_t i = 0; i < sink->Records.size(); ++i)
        EXPECT_EQ(sink->Records[i].seq, static_cast<int64_t>(i + 1));
}

TEST_F(Wrapper, TheAnswerComesAfterItsDelayOnTheGameClock) {
    FirebaseSdk::Check().DelaySeconds = 0.5;
    Begin();
    // Readiness must still be false after this wait and 0.45 s of game time, so the 0.5 s delay is
    // measured on the engine's clock. The next 0.1 s brings it to 0.55 s, past the delay.
    FirebaseSdk::LastCheck()->Wait();
    engine->RunFor(0.45f);
    EXPECT_FALSE(manager.InitDone());
    engine->RunFor(0.1f);
    EXPECT_TRUE(manager.InitDone());
}

TEST_F(Wrapper, AFailedOrThrowingCheckLeavesTheSdkUnreadyForGoodAndStartUpGoesOn) {
    struct Case {
        DependencyStatus Status;
        bool Throws;
        const char* Logged;
    };
    // The second case reports Available and throws, so only the exception can explain its failure.
    for (const Case& c : {Case{DependencyStatus::Missing, false, "Could not resolve all Firebase dependencies: Missing"},
                          Case{DependencyStatus::Available, true,
                               "Could not resolve all Firebase dependencies: the dependency check could not run"}}) {
        SCOPED_TRACE(c.Logged);
        // A fresh manager for each case, since the pending count of one would otherwise carry over
        // into the next.
        FirebaseManager failing;
        FirebaseSdk::Check().Outcome = c.Status;
        FirebaseSdk::Check().Throws = c.Throws;
        eng::LogCapture log;
        eng::TaskHandle handle = eng::Scheduler::Current().Start(failing.InitAsync());
        failing.LogEvent(FixedName("waiting"), {});
        AnswerCheck();
        // The failure shows in the error log and in InitDone, not in the status of the task, so
        // whoever awaits the task is not stopped by it.
        EXPECT_EQ(handle.Status(), eng::TaskStatus::Succeeded) << "the registration that awaits it goes on";
        EXPECT_TRUE(log.Contains(c.Logged, eng::LogLevel::Error));
        failing.LogEvent(FixedName("later"), {});
        // Thirty more frames give a late replay or a retry the chance to show itself before the
        // checks.
        engine->RunFrames(30);
        EXPECT_FALSE(failing.InitDone());
        EXPECT_TRUE(sink->Records.empty());
        // One call from before the failed answer and one from after it: the manager goes on
        // queueing and sends neither.
        EXPECT_EQ(failing.PendingCount(), 2u);
    }
}

TEST_F(Wrapper, TheQueueBeforeReadinessKeepsTheNewestThousand) {
    Begin();
    eng::LogCapture log;
    // With 1002 calls and room for 1000, the events with i = 0 and i = 1 fall out, so the replay
    // runs from 2 to 1001.
    for (int i = 0; i < 1002; ++i)
        manager.LogEvent(FixedName("e"), {{FixedName("i"), i}});
    EXPECT_EQ(manager.PendingCount(), FirebaseManager::MaxPendingCalls);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << "the first drop is logged, not every one";
    EXPECT_TRUE(log.Contains("the oldest was dropped"));
    AnswerCheck();
    // The literal also pins the value of MaxPendingCalls, which the check above compares only by
    // name.
    ASSERT_EQ(sink->Records.size(), 1000u);
    EXPECT_EQ(sink->Records.front().params, (Params{{"i", "2"}}));
    EXPECT_EQ(sink->Records.back().params, (Params{{"i", "1001"}}));
}

TEST_F(Wrapper, TheDebugEchoIsOneLogEntryWrittenWhenTheEventReachesTheSdk) {
    manager.SetDebug(true);
    Begin();
    eng::LogCapture log;
    manager.LogEvent(FixedName("Level_End"), {{FixedName("level_idx"), 3}, {FixedName("duration"), -4}});
    manager.LogEvent(FixedName("player_win_any_level"), {});
    EXPECT_TRUE(log.Entries().empty()) << "a queued event is echoed at its replay";
    AnswerCheck();
    std::vector<std::string> echoes;
    // Other levels are passed over, so start-up messages of another level cannot disturb the
    // comparison. An event without parameters still gives its name and a line break.
    for (const eng::LogEntry& entry : log.Entries())
        if (entry.Level == eng::LogLevel::Info)
            echoes.push_back(entry.Message);
    EXPECT_EQ(echoes, (std::vector<std::string>{"Level_End\nlevel_idx:3\nduration:-4\n", "player_win_any_level\n"}));

    manager.SetDebug(false);
    log.Clear();
    // The manager is ready by now and sends at once, so the empty log is due to the switch and not
    // to waiting in the queue.
    manager.LogEvent(FixedName("quiet"), {});
    EXPECT_TRUE(log.Entries().empty());
}

TEST(FirebaseParameter, ValuesAreTextFixedAtOnceAndAMissingTextIsAnError) {
    EXPECT_EQ(FirebaseParameter(FixedName("a"), -1234567).value, "-1234567");
    // 9000000000 does not fit in 32 bits, so a narrowing on the way to text would change the
    // digits.
    EXPECT_EQ(FirebaseParameter(FixedName("a"), int64_t{9000000000}).value, "9000000000");
    EXPECT_EQ(FirebaseParameter(FixedName("a"), std::string("yes")).value, "yes");
    // The cast selects the C string form. Null has to be caught before a std::string is built from
    // it, as that would be undefined behaviour.
    EXPECT_THROW(FirebaseParameter(FixedName("a"), static_cast<const char*>(nullptr)), std::invalid_argument);
}

TEST(EventsFile, OneFlushedJsonLinePerRecordRotatedAtItsCap) {
    vw::test::TempDir folder;
    // The test does not create the subfolder itself, so the sink has to cope with a parent folder
    // that is not there yet.
    std::filesystem::path path = folder / "analytics/events.jsonl";
    AnalyticsRecord record;
    record.seq = 17;
    record.ms = 53012;
    record.type = AnalyticsRecord::EventType;
    record.name = "Level_End";
    // Parameters are written as an array of pairs and not as a JSON object, which keeps their
    // order in the file.
    record.params = {{"level_idx", "12"}, {"bottle_id", "0"}, {"background_id", "0"}, {"duration", "41"}};
    const std::string line =
        R"({"seq":17,"ms":53012,"type":"event","name":"Level_End","params":[["level_idx","12"],["bottle_id","0"],["background_id","0"],["duration","41"]]})";
    EXPECT_EQ(record.ToJsonLine(), line);

    // The added 1 is the line break, so the cap is exactly two lines. Filling it exactly does not
    // rotate; the third write does, leaving two lines in the rotated file and one in the new one.
    // Sequence 18 has as many digits as 17, so all three lines are equally long.
    JsonLinesAnalyticsSink sink(path, 2 * (line.size() + 1));
    auto read = [](const std::filesystem::path& p) {
        // Binary mode keeps line breaks untranslated, so the text read matches the bytes that
        // count towards the cap.
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    sink.Write(record);
    EXPECT_EQ(read(path), line + "\n") << "flushed at once";
    sink.Write(record);
    record.seq = 18;
    sink.Write(record);
    EXPECT_EQ(read(sink.RotatedPath()), line + "\n" + line + "\n");
    EXPECT_EQ(read(path), record.ToJsonLine() + "\n");

    // A later run appends to what is there and counts it towards the cap.
    JsonLinesAnalyticsSink again(path, 2 * (line.size() + 1));
    // The file holds one line from the first sink, so this one brings it exactly to the cap and
    // nothing rotates.
    again.Write(record);
    EXPECT_EQ(read(path), record.ToJsonLine() + "\n" + record.ToJsonLine() + "\n");
}

} // namespace
