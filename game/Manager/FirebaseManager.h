#pragma once
// Stands between the game and the analytics SDK: checks at start-up that the SDK can run,
// holds every event and user property that comes before it is ready and hands them over in
// arrival order once it is, and in debug mode echoes each event to the log. The base of the
// analytics service, the only object of its kind; it lives until the process ends.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "game/Manager/IFirebaseManager.h"

namespace Vortan::Firebase {

class FirebaseManager : public virtual IFirebaseManager {
public:
    // Calls waiting for readiness beyond this many push the oldest out (logged).
    static constexpr size_t MaxPendingCalls = 1000;

    bool InitDone() const override { return m_InitDone; }
    void SetDebug(bool debug) override { debugOn = debug; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(NameProvider eventName, std::vector<FirebaseParameter> parameters) override;

    // Awaits the SDK's dependency check and, on the main thread, becomes ready and replays the
    // waiting calls. Completes whatever the check answers: a failed check, or one that throws,
    // leaves the SDK unready for good (logged), and start-up goes on.
    eng::Task<void> InitAsync();
    // The debug echo: the event's name and one "name:value" line per parameter, one log entry.
    void LogDebug(const std::string& eventName, const std::vector<FirebaseParameter>& parameters);

    size_t PendingCount() const { return actionBeforeInit.size(); }

protected:
    bool debugOn = false;
    std::string app;

private:
    void Defer(std::function<void()> call);
    void Send(const NameProvider& eventName, const std::vector<FirebaseParameter>& parameters);

    std::deque<std::function<void()>> actionBeforeInit;
    bool m_InitDone = false;
    size_t m_Dropped = 0;
};

} // namespace Vortan::Firebase
