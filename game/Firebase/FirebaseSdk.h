#pragma once
// The analytics SDK as the game calls it. No such SDK exists on this desktop, so this is our
// stand-in that behaves like one from the game's side: its dependency check runs on a worker
// thread and answers after a configurable delay (available, a named failure, or an error), and
// the events and user properties it is sent go to a sink: the data folder's
// "analytics/events.jsonl" unless one is set (tests set a memory sink). Static, process-wide;
// call it from the main thread only (the check's worker touches nothing but its own result).
//
// Settings, also from the environment at first use: VW_ANALYTICS_CHECK ("Available", a status
// name such as "Missing", or "Throws") and VW_ANALYTICS_CHECK_DELAY (seconds).
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Firebase/DependencyStatus.h"
#include "game/Firebase/IAnalyticsSink.h"

namespace Vortan::Firebase {

// A dependency check under way. The worker owns nothing of the game; the operation is safe to
// drop at any time (dropping it waits for the worker's end, at most the delay).
// The delay is counted on the game's unscaled clock, so a headless run sees the answer in the
// same frame every time.
class DependencyCheck {
public:
    DependencyCheck(std::future<DependencyStatus> result, double answerAt)
        : m_Result(result.share()), m_AnswerAt(answerAt) {}
    // The worker has answered and the delay has passed.
    bool IsDone() const;
    // Blocks until the worker has answered; the delay still counts.
    void Wait() const { m_Result.wait(); }
    // The status; rethrows what the check threw. Call after IsDone.
    DependencyStatus Result() const { return m_Result.get(); }

private:
    std::shared_future<DependencyStatus> m_Result;
    double m_AnswerAt;
};

class FirebaseSdk {
public:
    struct CheckSettings {
        DependencyStatus Outcome = DependencyStatus::Available;
        bool Throws = false;         // the check fails with an error instead of a status
        double DelaySeconds = 0.25;  // unscaled seconds before the answer is seen
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static CheckSettings& Check();
    // Starts the asynchronous check-and-fix of the SDK's dependencies.
    static std::shared_ptr<DependencyCheck> CheckAndFixDependenciesAsync();
    // The check started last (none before the first); tests wait on it.
    static std::shared_ptr<DependencyCheck> LastCheck();

    // The default application instance; an id that is the same for the whole process.
    static const std::string& DefaultInstance();

    static void LogEvent(const std::string& name, Parameters parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // A record of another SDK stand-in of ours (the attribution SDK's tracked events) into the
    // same events file, in the same sequence.
    static void WriteRecord(const std::string& type, const std::string& name, Parameters parameters);

    // Null goes back to the events file of the current data folder.
    static void SetSink(std::shared_ptr<IAnalyticsSink> sink);
    // The milliseconds each record carries; the engine's unscaled clock unless set.
    static void SetClock(std::function<int64_t()> clock);

    // Settings, sink, clock and the sequence back to a fresh process.
    static void ResetForTests();
};

} // namespace Vortan::Firebase
