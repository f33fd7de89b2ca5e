/*
 * Simulates review requests and launches by time stamps instead of timers. Each operation gets its
 * end time and error code when it is created, and IsDone merely compares that time with the clock.
 * Callers should therefore poll IsDone before reading the error or result, which are filled in
 * from the start. Settings, launch count and id counter share one lazily configured state.
 */
#include "game/StoreReview/ReviewManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OutsideFile.h"
#include "game/Firebase/EnvironmentSetting.h"

namespace Vortan::StoreReview {

namespace {

// Indexed by the numeric value of ReviewErrorCode, so order and length must match the enum and the
// 4 in both lookups.
constexpr const char* Names[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound"};

// An absent key keeps the default silently; a wrong value keeps it with a warning. So 2 is read as
// 2.0, while -1 or "2" leaves out untouched.
void ReadDelay(const nlohmann::json& json, const char* key, double& out) {
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0)
        out = it->get<double>();
    else
        eng::Log::Warning(std::string("store_review.json: ") + key + " is not a number of seconds");
}

void ReadError(const nlohmann::json& json, const char* key, ReviewErrorCode& out) {
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (auto code = it->is_string() ? ReviewErrorCodeFromName(it->get<std::string>()) : std::nullopt)
        out = *code;
    else
        eng::Log::Warning(std::string("store_review.json: ") + key + " is not an error code name");
}

ReviewManager::Settings FromFile() {
    ReviewManager::Settings settings;
    std::filesystem::path file = eng::DataFolder::Path() / "store_review.json";
    // The setting replaces the whole path; it is not joined to the data folder.
    if (std::optional<std::string> named = Firebase::TextSetting("VW_STORE_REVIEW_FILE"))
        file = *named;
    std::optional<nlohmann::json> read = eng::OutsideFile::ReadObject(file, "Store review");
    if (!read)
        return settings;
    const nlohmann::json& json = *read;
    ReadDelay(json, "requestDelay", settings.RequestDelay);
    ReadError(json, "requestError", settings.RequestError);
    ReadDelay(json, "launchDelay", settings.LaunchDelay);
    ReadError(json, "launchError", settings.LaunchError);
    return settings;
}

struct State {
    bool Configured = false;
    ReviewManager::Settings Settings;
    int Launches = 0;
    int NextInfo = 0;
};

State& S() {
    static State state;
    if (!state.Configured) {
        state.Configured = true;
        state.Settings = FromFile();
    }
    return state;
}

} // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    const int index = static_cast<int>(code);
    return index >= 0 && index < 4 ? Names[index] : "Unknown";
}

std::optional<ReviewErrorCode> ReviewErrorCodeFromName(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (name == Names[i])
            return static_cast<ReviewErrorCode>(i);
    return std::nullopt;
}

bool ReviewOperation::IsDone() const { return eng::Time::UnscaledTime() >= m_DoneAt; }

ReviewManager::Settings& ReviewManager::Config() { return S().Settings; }

int ReviewManager::LaunchCount() { return S().Launches; }

// Clears Configured as well, so the next access reads the file again and drops changes made
// through Config().
void ReviewManager::ResetForTests() { S() = State{}; }

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    const Settings& settings = S().Settings;
    // At time 10.0 with a delay of 0.3 the request is done at 10.3. The information is made even
    // for a configured error, where GetResult withholds it; ids start at 1.
    return std::make_shared<ReviewOperation>(eng::Time::UnscaledTime() + settings.RequestDelay, settings.RequestError,
                                             std::make_shared<PlayReviewInfo>(PlayReviewInfo{++S().NextInfo}));
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
    const Settings& settings = S().Settings;
    // Counted at the start, so a launch set to fail counts too.
    ++S().Launches;
    eng::Log::Info("Store review: the review flow shows (review information " + std::to_string(info.Id) + ")");
    return std::make_shared<ReviewOperation>(eng::Time::UnscaledTime() + settings.LaunchDelay, settings.LaunchError,
                                             nullptr);
}

} // namespace Vortan::StoreReview
