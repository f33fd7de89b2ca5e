/*
 * Simulates the SDK's start-up on one process-wide state that S() creates and configures at first
 * use. Init marks the state as initialising and starts the Answer coroutine, which waits out the
 * delay, records success or failure and then runs the callback. A generation number ties each
 * pending answer to the state it began with.
 */
#include "game/Facebook/FacebookSdk.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Firebase/EnvironmentSetting.h"

namespace Vortan::Social {

namespace {

FacebookSdk::Settings FromEnvironment() {
    FacebookSdk::Settings settings;
    if (std::optional<std::string> outcome = Firebase::TextSetting("VW_SOCIAL_INIT")) {
        if (*outcome == "Failure")
            settings.InitSucceeds = false;
        else if (*outcome != "Success")
            eng::Log::Warning("VW_SOCIAL_INIT: unknown outcome \"" + *outcome + "\"; initialisation succeeds");
    }
    if (std::optional<double> delay = Firebase::SecondsSetting("VW_SOCIAL_INIT_DELAY"))
        settings.InitDelaySeconds = *delay;
    return settings;
}

struct State {
    bool Configured = false;
    FacebookSdk::Settings Settings;
    bool Initialized = false;
    bool Initializing = false;
    int Activations = 0;
    FacebookSdk::HideUnityDelegate OnHide;
    // A new process generation per reset, so an answer begun before it is dropped.
    int Generation = 0;
};

State& S() {
    static State state;
    if (!state.Configured) {
        state.Configured = true;
        state.Settings = FromEnvironment();
    }
    return state;
}

eng::Task<void> Answer(FacebookSdk::InitDelegate onInitComplete, int generation) {
    co_await eng::Scheduler::DelayUnscaled(S().Settings.InitDelaySeconds);
    // The outcome is read after the wait, so a change to InitSucceeds made during the delay still
    // counts.
    State& s = S();
    if (s.Generation != generation)
        co_return;
    // Both flags are set before the callback, so it can read the result through IsInitialized. It
    // runs on failure too; Initialized is then false and a new Init may start.
    s.Initializing = false;
    s.Initialized = s.Settings.InitSucceeds;
    if (onInitComplete)
        onInitComplete();
}

} // namespace

FacebookSdk::Settings& FacebookSdk::Config() { return S().Settings; }

bool FacebookSdk::IsInitialized() { return S().Initialized; }

void FacebookSdk::Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity) {
    State& s = S();
    // After a success the call is ignored too: neither its callback nor its hide hook is kept.
    if (s.Initializing || s.Initialized)
        return;
    s.Initializing = true;
    s.OnHide = std::move(onHideUnity);
    eng::Scheduler::Current().Start(Answer(std::move(onInitComplete), s.Generation));
}

void FacebookSdk::ActivateApp() {
    ++S().Activations;
    eng::Log::Info("Social SDK: app activated");
}

int FacebookSdk::ActivationCount() { return S().Activations; }

void FacebookSdk::NotifyGameShown(bool isGameShown) {
    if (S().OnHide)
        S().OnHide(isGameShown);
}

void FacebookSdk::ResetForTests() {
    // The number survives the wipe: from 3 it becomes 4, so an Answer started with 3 finds a
    // mismatch and returns without running its callback. The wipe also clears Configured, so the
    // next S() reads the environment again.
    const int generation = S().Generation + 1;
    S() = State{};
    S().Generation = generation;
}

} // namespace Vortan::Social
