/*
 * Turns JSON text into the settings of the simulated ad library, keeping the built-in default
 * wherever a value is missing or bad. FromJson runs one Reader over the whole object; the Reader
 * gathers complaints into a single string instead of stopping at the first. Load picks the source
 * and ReadFile turns file trouble into an empty result, so none of the handled problems keeps the
 * caller from getting a usable AdBehaviour.
 */
#include "game/ConfigUtility/Simulated/AdBehaviour.h"

#include <cstdlib>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OutsideFile.h"

namespace ConfigUtility::Simulated {

namespace {

using nlohmann::json;

// Each bad value adds one message, joined by "; ". The target is assigned only after the
// conversion has succeeded, so a refused value leaves the default untouched.
struct Reader {
    std::string Errors;

    template <class T>
    void Take(const json& object, const char* key, T& into) {
        auto it = object.find(key);
        // A JSON null counts as absent, not as a bad value.
        if (it == object.end() || it->is_null())
            return;
        try {
            // Numbers through the checked reader: 1e300 for a seed is refused, never cast.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
                into = eng::JsonNumber::Get<T>(*it, key);
            else
                into = it->get<T>();
        } catch (const json::exception&) {
            Errors += std::string(Errors.empty() ? "" : "; ") + "bad value for \"" + key + "\"";
        } catch (const eng::JsonRangeError& e) {
            Errors += std::string(Errors.empty() ? "" : "; ") + e.what();
        }
    }

    void Format(const json& root, const char* key, FormatBehaviour& into) {
        auto it = root.find(key);
        // A section that is missing or not an object is passed over without a message.
        if (it == root.end() || !it->is_object())
            return;
        Take(*it, "fill", into.Fill);
        Take(*it, "script", into.Script);
        Take(*it, "loadDelayMs", into.LoadDelayMs);
        Take(*it, "retryDelayMs", into.RetryDelayMs);
        Take(*it, "showResult", into.ShowResult);
    }
};

RewardOutcome OutcomeByName(const std::string& name, bool& known) {
    static const std::pair<const char*, RewardOutcome> names[] = {
        {"reward_then_dismiss", RewardOutcome::RewardThenDismiss},
        {"dismiss_only", RewardOutcome::DismissOnly},
        {"dismiss_then_reward", RewardOutcome::DismissThenReward},
        {"reward_without_dismiss", RewardOutcome::RewardWithoutDismiss},
        {"no_callbacks", RewardOutcome::NoCallbacks},
    };
    // An unknown name answers RewardThenDismiss, the same as the default, and leaves it to the
    // caller to report it through known.
    for (const auto& [text, outcome] : names)
        if (name == text) {
            known = true;
            return outcome;
        }
    known = false;
    return RewardOutcome::RewardThenDismiss;
}

} // namespace

AdBehaviour AdBehaviour::FromJson(const std::string& text, std::string* error) {
    AdBehaviour behaviour;
    // Depth is tested on the raw text, so text that is nested too deeply never reaches the parser.
    if (eng::OutsideFile::NestedDeeperThan(text)) {
        if (error)
            *error = "nested deeper than " + std::to_string(eng::OutsideFile::MaxDepth) + " levels";
        return behaviour;
    }
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception. That value is not an object, so broken text and a top-level array end in the same
    // branch.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        if (error)
            *error = "not a JSON object";
        return behaviour;
    }
    Reader reader;
    reader.Take(root, "seed", behaviour.Seed);
    reader.Format(root, "interstitial", behaviour.Interstitial);
    reader.Format(root, "rewarded", behaviour.Rewarded);
    reader.Format(root, "banner", behaviour.Banner);
    reader.Format(root, "native", behaviour.Native);
    std::string outcome;
    reader.Take(root, "rewardOutcome", outcome);
    if (!outcome.empty()) {
        bool known = false;
        behaviour.Outcome = OutcomeByName(outcome, known);
        if (!known)
            reader.Errors += std::string(reader.Errors.empty() ? "" : "; ") + "unknown rewardOutcome \"" + outcome + "\"";
    }
    reader.Take(root, "watchSeconds", behaviour.WatchSeconds);
    reader.Take(root, "bannerHeight", behaviour.BannerHeight);
    reader.Take(root, "appOpenAvailable", behaviour.AppOpenAvailable);
    reader.Take(root, "configUpdatePending", behaviour.ConfigUpdatePending);
    reader.Take(root, "configUpdateDelayMs", behaviour.ConfigUpdateDelayMs);
    reader.Take(root, "mediationDelayMs", behaviour.MediationDelayMs);
    reader.Take(root, "throwAtCreationStep", behaviour.ThrowAtCreationStep);
    reader.Take(root, "throwInCalls", behaviour.ThrowInCalls);
    // The string is overwritten even on success, so an empty one means that nothing was wrong.
    if (error)
        *error = reader.Errors;
    return behaviour;
}

// Only a file that could not be read gives nullopt. One with broken JSON still gives a behaviour,
// made of defaults and logged, so Load stops there and does not try its next source.
std::optional<AdBehaviour> AdBehaviour::ReadFile(const std::filesystem::path& path) {
    eng::OutsideFile::TextResult text = eng::OutsideFile::ReadText(path);
    if (text.State == eng::OutsideFile::Status::Refused)
        eng::Log::Warning("Ad library behaviour: " + path.string() + " is unreadable (" + text.Why + "); skipped");
    if (text.State != eng::OutsideFile::Status::Read)
        return std::nullopt;
    std::string error;
    AdBehaviour behaviour = FromJson(text.Bytes, &error);
    if (!error.empty())
        eng::Log::Warning("Ad library behaviour " + path.string() + ": " + error);
    return behaviour;
}

// The first source that can be read wins as a whole; sources are never merged. A file named by the
// variable that cannot be read is logged and the search goes on to the data folder, then the
// shipped text, then plain defaults.
AdBehaviour AdBehaviour::Load() {
    if (const char* env = std::getenv("VW_AD_BEHAVIOUR"); env && *env) {
        if (auto behaviour = ReadFile(env))
            return *behaviour;
        eng::Log::Warning(std::string("Ad library behaviour: cannot read VW_AD_BEHAVIOUR file ") + env);
    }
    if (auto behaviour = ReadFile(eng::DataFolder::Path() / "AdLibraryBehaviour.json"))
        return *behaviour;
    if (auto shipped = eng::Resources::Load<eng::TextAsset>("AD/AdLibraryBehaviour")) {
        std::string error;
        AdBehaviour behaviour = FromJson(shipped->Text, &error);
        if (!error.empty())
            eng::Log::Warning("Ad library behaviour (shipped): " + error);
        return behaviour;
    }
    return AdBehaviour{};
}

} // namespace ConfigUtility::Simulated
