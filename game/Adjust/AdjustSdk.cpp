#include "game/Adjust/AdjustSdk.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "game/Firebase/EnvironmentSetting.h"
#include "game/Firebase/FirebaseSdk.h"

namespace Vortan::Attribution {

namespace {

struct State {
    AdjustSdk::Settings Settings;
    bool Started = false;
    std::optional<AdjustAttribution> Answer;
    double AnswerAt = 0.0;
};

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
    s.Started = true;
    const std::filesystem::path file = AnswerFile();
    std::ifstream in(file);
    if (!in) {
        eng::Log::Info("Attribution SDK: no answer file at " + file.string() + "; the install stays unattributed");
        return;
    }
    nlohmann::json answer = nlohmann::json::parse(in, nullptr, false);
    if (!answer.is_object()) {
        eng::Log::Error("Attribution SDK: " + file.string() + " is not a JSON object; the install stays unattributed");
        return;
    }
    double delay = 0.0;
    if (auto it = answer.find("delaySeconds"); it != answer.end() && it->is_number()) {
        delay = it->get<double>();
        if (!std::isfinite(delay) || delay < 0)
            delay = 0.0;
    }
    s.Answer = AdjustAttribution{TextField(answer, "network"), TextField(answer, "campaign")};
    s.AnswerAt = eng::Time::UnscaledTime() + delay;
}

bool AdjustSdk::IsStarted() { return S().Started; }

std::optional<AdjustAttribution> AdjustSdk::Attribution() {
    const State& s = S();
    if (!s.Answer || eng::Time::UnscaledTime() < s.AnswerAt)
        return std::nullopt;
    return s.Answer;
}

void AdjustSdk::TrackEvent(const std::string& token) {
    if (!S().Started)
        eng::Log::Warning("Attribution SDK: event " + token + " tracked before the SDK started");
    Firebase::FirebaseSdk::WriteRecord(EventRecordType, token, {});
}

void AdjustSdk::ResetForTests() { S() = State{}; }

} // namespace Vortan::Attribution
