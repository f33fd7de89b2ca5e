/*
 * Holds the delayed-call helpers shared by the clients, both of which run their work as routines
 * on the host component given at start-up.
 */
#include "game/ConfigUtility/Common/IConfigUtilityClient.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/task/Scheduler.h"

namespace ConfigUtility {

namespace {

eng::Task<void> AfterDelay(float delay, std::function<void()> action) {
    co_await eng::Scheduler::Delay(delay);
    action();
}

eng::Task<void> RoutineAfterDelay(float delay, eng::Task<void> routine) {
    co_await eng::Scheduler::Delay(delay);
    co_await std::move(routine);
}

} // namespace

// The host is looked up through its handle on each call, so a host that is gone counts as none.
// The fallback then runs the action immediately, ignoring the delay.
void IConfigUtilityClient::TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed) {
    eng::Log::Info(eng::Format("Delay Run function in {0} second", delay));
    if (eng::Component* host = m_Host.Get()) {
        host->StartRoutine(AfterDelay(delay, std::move(action)));
        return;
    }
    if (directCallIfFailed && action)
        action();
}

// Unlike TryInvoke there is no fallback: without a host the routine is dropped unrun, and only the
// log line remains.
void IConfigUtilityClient::CallStartCoroutine(eng::Task<void> routine, float delay) {
    eng::Log::Info(eng::Format("Delay Run function in {0} second", delay));
    if (eng::Component* host = m_Host.Get())
        host->StartRoutine(RoutineAfterDelay(delay, std::move(routine)));
}

} // namespace ConfigUtility
