#pragma once
// The one road from the ad library's threads to the game's main thread: any thread queues an
// action, and the component runs the queue each frame on the main thread. Every listener event
// of the ad library and every log line written on its threads goes through here, so game state
// is only ever touched on the main thread. The ad manager's object carries the component; the
// queue itself is process-wide.
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace ConfigUtility {

class AdHandler : public eng::Component {
public:
    // Any thread.
    static void ExecuteOnMainThread(std::function<void()> action);
    // A log line from another thread, written on the main thread (the log is main-thread only).
    static void LogOnMainThread(eng::LogLevel level, std::string text);
    // Runs a call into the ad library on its thread: its answer, or false when it throws (the
    // error is logged on the main thread with `what`).
    static bool CallLogged(const char* what, const std::function<bool()>& call);
    // Actions waiting (any thread).
    static size_t Pending();
    // Drops what is queued (tests, between runs).
    static void ClearForTests();
    // Runs the queue now, as a frame does: actions queued meanwhile run too, in order; an action
    // that throws is logged and ends this drain, the rest wait for the next one.
    static void Drain();

    void RemoveFromParent();

protected:
    void Update() override;
};

} // namespace ConfigUtility
