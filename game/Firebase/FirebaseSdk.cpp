#include "game/Firebase/FirebaseSdk.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "game/Firebase/EnvironmentSetting.h"
#include "game/Firebase/JsonLinesAnalyticsSink.h"

namespace Vortan::Firebase {

namespace {

FirebaseSdk::CheckSettings FromEnvironment() {
    FirebaseSdk::CheckSettings settings;
    if (std::optional<std::string> outcome = TextSetting("VW_ANALYTICS_CHECK")) {
        if (*outcome == "Throws")
            settings.Throws = true;
        else if (auto status = DependencyStatusFromName(*outcome))
            settings.Outcome = *status;
        else
            eng::Log::Warning("VW_ANALYTICS_CHECK: unknown outcome \"" + *outcome + "\"; the check answers Available");
    }
    if (std::optional<double> delay = SecondsSetting("VW_ANALYTICS_CHECK_DELAY"))
        settings.DelaySeconds = *delay;
    return settings;
}

struct State {
    bool Configured = false;
    FirebaseSdk::CheckSettings Check;
    std::shared_ptr<DependencyCheck> LastCheck;
    std::shared_ptr<IAnalyticsSink> Sink;
    std::function<int64_t()> Clock;
    int64_t Seq = 0;
};

State& S() {
    static State state;
    if (!state.Configured) {
        state.Configured = true;
        state.Check = FromEnvironment();
    }
    return state;
}

IAnalyticsSink& Sink() {
    State& s = S();
    // Made when the first record arrives without a sink set; the data folder's path is taken at
    // that moment and kept until the sink is replaced.
    if (!s.Sink)
        s.Sink = std::make_shared<JsonLinesAnalyticsSink>(eng::DataFolder::Path() / "analytics" / "events.jsonl");
    return *s.Sink;
}

int64_t NowMs() {
    State& s = S();
    if (s.Clock)
        return s.Clock();
    // Seconds are rounded to whole milliseconds: 1.2346 gives 1235.
    return static_cast<int64_t>(std::llround(eng::Time::UnscaledTime() * 1000.0));
}

void Record(const std::string& type, const std::string& name, FirebaseSdk::Parameters params) {
    AnalyticsRecord record;
    // Incremented before use, so the first record gets 1. The number is used up even if the sink
    // drops the line.
    record.seq = ++S().Seq;
    record.ms = NowMs();
    record.type = type;
    record.name = name;
    record.params = std::move(params);
    Sink().Write(record);
}

} // namespace

bool DependencyCheck::IsDone() const {
    // The future is polled with a zero wait, so asking does not block the frame.
    return eng::Time::UnscaledTime() >= m_AnswerAt &&
           m_Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

FirebaseSdk::CheckSettings& FirebaseSdk::Check() { return S().Check; }

std::shared_ptr<DependencyCheck> FirebaseSdk::CheckAndFixDependenciesAsync() {
    // Copied for the worker, which therefore stays off the shared state; later changes to the
    // settings do not affect this check.
    CheckSettings settings = S().Check;
    auto work = [settings] {
        // The exception is stored in the future, so it surfaces when Result is called and not
        // here.
        if (settings.Throws)
            throw std::runtime_error("the dependency check could not run");
        return settings.Outcome;
    };
    // The async policy is needed: a deferred task would not report ready until something waited on
    // it, and IsDone would stay false.
    auto check = std::make_shared<DependencyCheck>(std::async(std::launch::async, work),
                                                   eng::Time::UnscaledTime() + settings.DelaySeconds);
    S().LastCheck = check;
    return check;
}

std::shared_ptr<DependencyCheck> FirebaseSdk::LastCheck() { return S().LastCheck; }

const std::string& FirebaseSdk::DefaultInstance() {
    static const std::string instance = "[DEFAULT]";
    return instance;
}

void FirebaseSdk::LogEvent(const std::string& name, Parameters parameters) {
    Record(AnalyticsRecord::EventType, name, std::move(parameters));
}

void FirebaseSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record(AnalyticsRecord::UserPropertyType, name, {{"value", value}});
}

void FirebaseSdk::WriteRecord(const std::string& type, const std::string& name, Parameters parameters) {
    Record(type, name, std::move(parameters));
}

void FirebaseSdk::SetSink(std::shared_ptr<IAnalyticsSink> sink) { S().Sink = std::move(sink); }

void FirebaseSdk::SetClock(std::function<int64_t()> clock) { S().Clock = std::move(clock); }

void FirebaseSdk::ResetForTests() {
    State& s = S();
    // Lets the worker finish before the state is wiped. Wait does not rethrow a stored exception,
    // so a check that threw does not break the reset.
    if (s.LastCheck)
        s.LastCheck->Wait();
    // Clears Configured as well, so the next use reads the environment again.
    s = State{};
}

} // namespace Vortan::Firebase
