#pragma once
// The game's awaited start-up, run headless to its end: what the splash awaits, with whatever
// rows the start-up table holds; and the same start of a locator of a test's own that has no
// rows. Header-only, for test programs and benchmarks that link the game; StartServices.h wraps
// it for tests.
#include <exception>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "game/Firebase/FirebaseSdk.h"
#include "game/Service/AsyncServiceLocator.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IProgress.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Service/TypeName.h"

namespace vw::test {

namespace detail {

struct ServiceStartState {
    bool Ended = false;
    std::string Error;
};

inline eng::Task<void> AwaitServiceStart(Vortan::VFramework::IProgress* progress,
                                         std::shared_ptr<ServiceStartState> state) {
    try {
        co_await MainServiceLocator::InitializeAsync(progress);
    } catch (const std::exception& e) {
        state->Error = e.what();
    } catch (...) {
        state->Error = "an error that is not an exception";
    }
    state->Ended = true;
}

} // namespace detail

// Runs MainServiceLocator::InitializeAsync on `engine`, one frame after another, until it ends
// or `frameLimit` frames have run. Empty when it ended well; otherwise what went wrong (a start
// that has not ended is stopped where it waits).
inline std::string RunServiceStart(eng::Engine& engine, int frameLimit,
                                   Vortan::VFramework::IProgress* progress = nullptr) {
    auto state = std::make_shared<detail::ServiceStartState>();
    eng::TaskHandle start = engine.GetScheduler().Start(detail::AwaitServiceStart(progress, state));
    // The analytics SDK's dependency check answers from a worker thread, and headless frames take
    // no wall time: each frame first lets a pending worker answer, so the answer is seen in the
    // same frame every run (its delay still counts on the game's clock).
    engine.RunUntil(
        [&] {
            if (auto check = Vortan::Firebase::FirebaseSdk::LastCheck())
                check->Wait();
            return state->Ended;
        },
        frameLimit);
    if (!state->Ended) {
        start.Stop();
        return "the services' start-up did not end within " + std::to_string(frameLimit) + " frames";
    }
    if (!state->Error.empty())
        return "the services' start-up failed: " + state->Error;
    return {};
}

// A locator with no rows of its own, for tests whose services register after its start (each
// is then initialised and started as it registers).
template <class T>
class EmptyLocator : public Vortan::VFramework::AsyncServiceLocator<T>, public Vortan::VFramework::ICanInitAsync {
public:
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
};

// Runs T's awaited start-up in place: with nothing to register it waits no frame. Empty when it
// ended well; otherwise what went wrong.
template <class T>
std::string RunEmptyLocatorStart() {
    eng::Task<void> start = T::InitializeAsync(nullptr);
    start.RawHandle().resume();
    if (!start.IsDone())
        return std::string("the start-up of ") + std::string(Vortan::VFramework::ShortTypeName<T>()) +
               " waited for a frame";
    try {
        start.TakeResult();
    } catch (const std::exception& e) {
        return std::string("the start-up of ") + std::string(Vortan::VFramework::ShortTypeName<T>()) +
               " failed: " + e.what();
    }
    return {};
}

} // namespace vw::test
