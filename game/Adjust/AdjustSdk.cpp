/*
 * Serves one attribution record out of a single process-wide State. Start fills it either from the
 * player's preferences or from a JSON file with an optional delay, and Attribution withholds it
 * until the unscaled clock reaches AnswerAt. Keep then writes it to the preferences, so later
 * launches take the first route and never open the file. Config has to be filled in before Start,
 * which resolves the path just once. Tracked events touch none of this and go straight to
 * FirebaseSdk::WriteRecord.
 */
#include "game/Adjust/AdjustSdk.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OutsideFile.h"
#include "engine/storage/Preferences.h"
#include "game/Firebase/EnvironmentSetting.h"
#include "game/Firebase/FirebaseSdk.h"

namespace Vortan::Attribution {

namespace {

struct State {
    AdjustSdk::Settings Settings;
    bool Started = false;
    std::optional<AdjustAttribution> Answer;
    double AnswerAt = 0.0;
    // True once the answer is in the preferences, so the per-frame Keep does not write and save
    // again.
    bool Kept = false;
};

// Where the SDK keeps an answer that has come: present once kept; each name only when it was
// in the answer.
constexpr const char* KeptKey = "AdjustSdk.Attribution";
constexpr const char* KeptNetworkKey = "AdjustSdk.Network";
constexpr const char* KeptCampaignKey = "AdjustSdk.Campaign";

// The HasKey test keeps a name that was absent apart from one stored as an empty string.
std::optional<std::string> KeptText(const char* key) {
    if (!eng::Preferences::HasKey(key))
        return std::nullopt;
    return eng::Preferences::GetString(key);
}

State& S() {
    static State state;
    return state;
}

std::filesystem::path AnswerFile() {
    if (!S().Settings.AnswerFile.empty())
        return S().Settings.AnswerFile;
    if (std::optional<std::string> file = Firebase::TextSetting("VW_ATTRIBUTION_FILE"))
        return *file;
    return eng::DataFolder::Path() / "attribution.json";
}

std::optional<std::string> TextField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

} // namespace

AdjustSdk::Settings& AdjustSdk::Config() { return S().Settings; }

void AdjustSdk::Start() {
    State& s = S();
    if (s.Started)
        return;
    // Marks the attempt, not its success: after a missing or unusable file a second Start does not
    // try again.
    s.Started = true;
    // A kept answer wins over the file, so editing the file changes nothing until
    // ForgetKeptForTests has run.
    if (eng::Preferences::HasKey(KeptKey)) {
        s.Answer = AdjustAttribution{KeptText(KeptNetworkKey), KeptText(KeptCampaignKey)};
        s.AnswerAt = eng::Time::UnscaledTime();
        s.Kept = true;
        return;
    }
    const std::filesystem::path file = AnswerFile();
    const eng::OutsideFile::TextResult text = eng::OutsideFile::ReadText(file);
    if (text.State == eng::OutsideFile::Status::Missing) {
        eng::Log::Info("Attribution SDK: no answer file at " + file.string() + "; the install stays unattributed");
        return;
    }
    std::optional<nlohmann::json> read = eng::OutsideFile::ParseObject(text, file, "Attribution SDK");
    if (!read) {
        eng::Log::Error("Attribution SDK: no usable answer in " + file.string() + "; the install stays unattributed");
        return;
    }
    const nlohmann::json& answer = *read;
    double delay = 0.0;
    if (auto it = answer.find("delaySeconds"); it != answer.end() && it->is_number()) {
        delay = it->get<double>();
        if (!std::isfinite(delay) || delay < 0)
            delay = 0.0;
    }
    s.Answer = AdjustAttribution{TextField(answer, "network"), TextField(answer, "campaign")};
    // With a start at 3.0 s and a delay of 2, Attribution returns nothing before 5.0 s.
    s.AnswerAt = eng::Time::UnscaledTime() + delay;
}

bool AdjustSdk::IsStarted() { return S().Started; }

void AdjustSdk::Keep() {
    State& s = S();
    if (s.Kept || !s.Answer || eng::Time::UnscaledTime() < s.AnswerAt)
        return;
    s.Kept = true;
    // Only the presence of this key is read back; it lets an answer without either name still
    // count as kept.
    eng::Preferences::SetInt(KeptKey, 1);
    if (s.Answer->network)
        eng::Preferences::SetString(KeptNetworkKey, *s.Answer->network);
    if (s.Answer->campaign)
        eng::Preferences::SetString(KeptCampaignKey, *s.Answer->campaign);
    eng::Preferences::Save();
}

std::optional<AdjustAttribution> AdjustSdk::Attribution() {
    const State& s = S();
    if (!s.Answer || eng::Time::UnscaledTime() < s.AnswerAt)
        return std::nullopt;
    Keep();
    return s.Answer;
}

void AdjustSdk::TrackEvent(const std::string& token) {
    // An early event is only warned about; its record is still written.
    if (!S().Started)
        eng::Log::Warning("Attribution SDK: event " + token + " tracked before the SDK started");
    Firebase::FirebaseSdk::WriteRecord(EventRecordType, token, {});
}

void AdjustSdk::ResetForTests() { S() = State{}; }

// Clears the preferences alone. An answer already in memory stays until ResetForTests, so a fresh
// install needs both calls.
void AdjustSdk::ForgetKeptForTests() {
    for (const char* key : {KeptKey, KeptNetworkKey, KeptCampaignKey})
        eng::Preferences::DeleteKey(key);
}

} // namespace Vortan::Attribution
