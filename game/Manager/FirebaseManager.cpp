#include "game/Manager/FirebaseManager.h"

#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Firebase/FirebaseSdk.h"

namespace Vortan::Firebase {

namespace {

// The check's answer, or the text of what it threw. Kept out of the coroutine, so no wait sits
// inside a try block.
std::optional<DependencyStatus> Answer(DependencyCheck& check, std::string& failure) {
    try {
        return check.Result();
    } catch (const std::exception& e) {
        failure = e.what();
        return std::nullopt;
    }
}

std::shared_ptr<DependencyCheck> BeginCheck(std::string& failure) {
    try {
        return FirebaseSdk::CheckAndFixDependenciesAsync();
    } catch (const std::exception& e) {
        failure = e.what();
        return nullptr;
    }
}

} // namespace

eng::Task<void> FirebaseManager::InitAsync() {
    std::string failure;
    std::optional<DependencyStatus> status;
    if (std::shared_ptr<DependencyCheck> check = BeginCheck(failure)) {
        // Polled once per frame, so the answer is taken on the main thread. The condition holds a
        // plain pointer: the frame's own `check` keeps the operation alive, and a condition that
        // owns something is destroyed twice by this compiler when the wait is abandoned.
        DependencyCheck* pending = check.get();
        co_await eng::Scheduler::WaitUntil([pending] { return pending->IsDone(); });
        status = Answer(*check, failure);
    }
    // A check that throws is a check that failed: the SDK stays unready and start-up goes on.
    if (!status) {
        eng::Log::Error("Could not resolve all Firebase dependencies: " + failure);
        co_return;
    }
    if (*status != DependencyStatus::Available) {
        eng::Log::Error("Could not resolve all Firebase dependencies: " + std::string(DependencyStatusName(*status)));
        co_return;
    }
    app = FirebaseSdk::DefaultInstance();
    m_InitDone = true;
    // Taken out first: a replayed call runs against the ready SDK and never queues again.
    std::deque<std::function<void()>> waiting;
    waiting.swap(actionBeforeInit);
    for (std::function<void()>& call : waiting)
        call();
}

void FirebaseManager::Defer(std::function<void()> call) {
    if (actionBeforeInit.size() >= MaxPendingCalls) {
        actionBeforeInit.pop_front();
        ++m_Dropped;
        if (m_Dropped == 1 || m_Dropped % MaxPendingCalls == 0)
            eng::Log::Warning("Analytics: " + std::to_string(MaxPendingCalls) +
                              " calls already wait for the SDK; the oldest was dropped (" + std::to_string(m_Dropped) +
                              " so far)");
    }
    actionBeforeInit.push_back(std::move(call));
}

void FirebaseManager::Send(const NameProvider& eventName, const std::vector<FirebaseParameter>& parameters) {
    FirebaseSdk::Parameters list;
    list.reserve(parameters.size());
    for (const FirebaseParameter& parameter : parameters)
        list.emplace_back(parameter.name(), parameter.value);
    std::string name = eventName();
    FirebaseSdk::LogEvent(name, std::move(list));
    LogDebug(name, parameters);
}

void FirebaseManager::LogEvent(NameProvider eventName, std::vector<FirebaseParameter> parameters) {
    if (m_InitDone) {
        Send(eventName, parameters);
        return;
    }
    Defer([this, eventName = std::move(eventName), parameters = std::move(parameters)] { Send(eventName, parameters); });
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (m_InitDone) {
        FirebaseSdk::SetUserProperty(name, value);
        return;
    }
    Defer([name, value] { FirebaseSdk::SetUserProperty(name, value); });
}

void FirebaseManager::LogDebug(const std::string& eventName, const std::vector<FirebaseParameter>& parameters) {
    if (!debugOn)
        return;
    std::string text = eventName + "\n";
    for (const FirebaseParameter& parameter : parameters)
        text += parameter.name() + ":" + parameter.value + "\n";
    eng::Log::Info(text);
}

} // namespace Vortan::Firebase
