#pragma once
// The SDK's remote configuration, as our stand-in: defaults the game sets, a fetch that answers
// after a configurable delay with a configurable outcome, and values read from a local JSON
// file (an object of keys to booleans, numbers or texts) when a fetch succeeds. Activation makes
// the fetched values the ones the game reads; a key without one reads its default. Static,
// process-wide, main thread only.
//
// Settings, also from the environment at first use: VW_REMOTE_CONFIG_FETCH ("Success",
// "Failure", "Pending", "Never", "Throws"), VW_REMOTE_CONFIG_DELAY (unscaled seconds) and
// VW_REMOTE_CONFIG_FILE (default: the data folder's "remote_config.json").
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/task/Task.h"

namespace Vortan::Firebase {

enum class FetchOutcome : int {
    Success = 0, // the file's values are fetched
    Failure = 1, // the fetch task ends with an error
    Pending = 2, // the task ends, but nothing was fetched (the last status stays pending)
    Never = 3,   // the task never ends
    Throws = 4,  // the call itself throws
};
enum class LastFetchStatus : int { None = 0, Success = 1, Failure = 2, Pending = 3 };

// One value as text, read in the kind the caller asks for.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : m_Text(std::move(text)) {}
    // "true" or "1" (any case for the word); everything else is false.
    bool BooleanValue() const;
    int64_t LongValue() const; // 0 when the text is no whole number
    double DoubleValue() const; // 0 when the text is no number
    const std::string& StringValue() const { return m_Text; }

private:
    std::string m_Text;
};

class RemoteConfig {
public:
    struct FetchSettings {
        FetchOutcome Outcome = FetchOutcome::Success;
        double DelaySeconds = 0.5;
        std::filesystem::path ValuesFile; // empty: the data folder's remote_config.json
    };

    static FetchSettings& Fetch();
    // Values are kept as their text ("true", "false", "12").
    static eng::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults);
    // `cacheExpirationSeconds` 0 always fetches afresh; the stand-in has no cache to honour.
    static eng::Task<void> FetchAsync(double cacheExpirationSeconds);
    // True when fetched values were made active.
    static eng::Task<bool> ActivateAsync();
    static ConfigValue GetValue(std::string_view key);
    static LastFetchStatus LastFetch();

    static void ResetForTests();
};

} // namespace Vortan::Firebase
