/*
 * Keeps configuration values in three maps: defaults, fetched and active. A fetch waits out its
 * delay and, on success, fills the fetched map from a JSON file; ActivateAsync then copies that
 * map over the active one, and only from then on does GetValue see the new values, ahead of the
 * defaults. Values are held as text and converted when read. The state is shared by the whole
 * process and set up at first use.
 */
#include "game/Firebase/RemoteConfig.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OutsideFile.h"
#include "engine/task/Scheduler.h"
#include "game/Firebase/EnvironmentSetting.h"

namespace Vortan::Firebase {

namespace {

struct State {
    bool Configured = false;
    RemoteConfig::FetchSettings Fetch;
    std::map<std::string, std::string> Defaults;
    std::map<std::string, std::string> Fetched;
    std::map<std::string, std::string> Active;
    // Set by a successful fetch and cleared by activation, so a second activation without a new
    // fetch reports false.
    bool HasFetched = false;
    LastFetchStatus Last = LastFetchStatus::None;
};

RemoteConfig::FetchSettings FromEnvironment() {
    static const std::map<std::string, FetchOutcome> outcomes = {{"Success", FetchOutcome::Success},
                                                                 {"Failure", FetchOutcome::Failure},
                                                                 {"Pending", FetchOutcome::Pending},
                                                                 {"Never", FetchOutcome::Never},
                                                                 {"Throws", FetchOutcome::Throws}};
    RemoteConfig::FetchSettings settings;
    if (std::optional<std::string> outcome = TextSetting("VW_REMOTE_CONFIG_FETCH")) {
        if (auto it = outcomes.find(*outcome); it != outcomes.end())
            settings.Outcome = it->second;
        else
            eng::Log::Warning("VW_REMOTE_CONFIG_FETCH: unknown outcome \"" + *outcome + "\"; fetches succeed");
    }
    if (std::optional<double> delay = SecondsSetting("VW_REMOTE_CONFIG_DELAY"))
        settings.DelaySeconds = *delay;
    if (std::optional<std::string> file = TextSetting("VW_REMOTE_CONFIG_FILE"))
        settings.ValuesFile = *file;
    return settings;
}

State& S() {
    static State state;
    if (!state.Configured) {
        state.Configured = true;
        state.Fetch = FromEnvironment();
    }
    return state;
}

// The file's values as texts; an absent file is an empty configuration, an unreadable one too
// (logged).
std::map<std::string, std::string> ReadValues(const std::filesystem::path& path) {
    std::map<std::string, std::string> values;
    std::optional<nlohmann::json> j = eng::OutsideFile::ReadObject(path, "Remote configuration");
    if (!j)
        return values;
    // Strings are stored without quotes, other values as their JSON text: the number 12 becomes
    // "12" and true becomes "true", which ConfigValue can parse.
    for (auto it = j->begin(); it != j->end(); ++it)
        values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    return values;
}

// The settings are taken by value because the coroutine outlives the call that starts it; changes
// made during the delay do not affect this fetch.
eng::Task<void> RunFetch(RemoteConfig::FetchSettings settings) {
    co_await eng::Scheduler::DelayUnscaled(settings.DelaySeconds);
    State& s = S();
    switch (settings.Outcome) {
    case FetchOutcome::Success: {
        std::filesystem::path file =
            settings.ValuesFile.empty() ? eng::DataFolder::Path() / "remote_config.json" : settings.ValuesFile;
        // Replaces the whole map, so a key removed from the file does not linger. An absent file
        // still counts as a successful fetch, with no values.
        s.Fetched = ReadValues(file);
        s.HasFetched = true;
        s.Last = LastFetchStatus::Success;
        co_return;
    }
    case FetchOutcome::Failure:
        // Recorded before the throw. Fetched and HasFetched stay as they were, so an earlier fetch
        // not yet activated can still be activated.
        s.Last = LastFetchStatus::Failure;
        throw std::runtime_error("the remote configuration could not be fetched");
    case FetchOutcome::Pending:
        s.Last = LastFetchStatus::Pending;
        co_return;
    case FetchOutcome::Never:
    case FetchOutcome::Throws:
        break;
    }
    // The condition never becomes true, so the Never outcome leaves the task unfinished and the
    // last status unchanged. FetchAsync raises Throws before it gets this far.
    co_await eng::Scheduler::WaitUntil([] { return false; });
}

} // namespace

bool ConfigValue::BooleanValue() const {
    if (m_Text == "1")
        return true;
    // Only a text as long as "true" can still match, so others leave before the copy is built.
    if (m_Text.size() != 4)
        return false;
    std::string lower;
    // Folds ASCII letters only, whatever the locale: "TRUE" and "True" both match.
    for (char c : m_Text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "true";
}

int64_t ConfigValue::LongValue() const {
    char* end = nullptr;
    long long value = std::strtoll(m_Text.c_str(), &end, 10);
    // The whole text must be a number: "42" gives 42, while "42x", "4.5" and an empty text give 0.
    // strtoll clamps a number out of range to the nearest limit.
    return !m_Text.empty() && end && *end == '\0' ? value : 0;
}

double ConfigValue::DoubleValue() const {
    char* end = nullptr;
    double value = std::strtod(m_Text.c_str(), &end);
    // "0.5" and "1e3" are accepted; "1e999" overflows to infinity and so gives 0, as "nan" does.
    return !m_Text.empty() && end && *end == '\0' && std::isfinite(value) ? value : 0.0;
}

RemoteConfig::FetchSettings& RemoteConfig::Fetch() { return S().Fetch; }

eng::Task<void> RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    // Merged key by key: a repeated key is overwritten and earlier defaults under other keys
    // remain.
    for (auto& [key, value] : defaults)
        S().Defaults[key] = value;
    return eng::Scheduler::CompletedTask();
}

// Not a coroutine itself, so the Throws outcome is raised at the call, whereas Failure is raised
// inside RunFetch after the delay. The argument is ignored.
eng::Task<void> RemoteConfig::FetchAsync(double) {
    if (S().Fetch.Outcome == FetchOutcome::Throws)
        throw std::runtime_error("the remote configuration refused the fetch");
    return RunFetch(S().Fetch);
}

eng::Task<bool> RemoteConfig::ActivateAsync() {
    State& s = S();
    bool activated = s.HasFetched;
    if (activated) {
        // Replaced, not merged: a key missing from the new values falls back to its default.
        s.Active = s.Fetched;
        s.HasFetched = false;
    }
    return eng::Scheduler::FromResult(activated);
}

ConfigValue RemoteConfig::GetValue(std::string_view key) {
    State& s = S();
    const std::string name(key);
    // An active value wins even when its text is empty; the default serves only keys absent from
    // Active, and a key in neither map gives a default-constructed value.
    if (auto it = s.Active.find(name); it != s.Active.end())
        return ConfigValue(it->second);
    if (auto it = s.Defaults.find(name); it != s.Defaults.end())
        return ConfigValue(it->second);
    return ConfigValue();
}

LastFetchStatus RemoteConfig::LastFetch() { return S().Last; }

void RemoteConfig::ResetForTests() { S() = State{}; }

} // namespace Vortan::Firebase
