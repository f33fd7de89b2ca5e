/*
 * Reads the attribution settings from a JSON resource on first request and keeps one copy for the
 * process. Get fills the slot in Loaded through Load; Set fills it directly, so a value placed
 * before the first Get keeps the file from being read. Inside a valid object each bad part falls
 * back alone: a wrong wait keeps the default, a wrong milestone is skipped.
 */
#include "game/Utility/AttributionSettings.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

std::optional<AttributionSettings>& Loaded() {
    static std::optional<AttributionSettings> settings;
    return settings;
}

AttributionSettings Load() {
    AttributionSettings settings;
    auto asset = eng::Resources::Load<eng::TextAsset>(AttributionSettings::ResourcePath);
    if (!asset) {
        eng::Log::Error("AttributionSettings: no " + std::string(AttributionSettings::ResourcePath) +
                        "; no milestone events are sent");
        return settings;
    }
    // With the last argument false, a syntax error yields a discarded value instead of an
    // exception; that is not an object, so the next check catches it.
    nlohmann::json json = nlohmann::json::parse(asset->Text, nullptr, false);
    if (!json.is_object()) {
        eng::Log::Error("AttributionSettings: " + std::string(AttributionSettings::ResourcePath) +
                        " is not a JSON object; no milestone events are sent");
        return settings;
    }
    if (auto it = json.find("waitSeconds"); it != json.end() && it->is_number()) {
        double seconds = it->get<double>();
        if (std::isfinite(seconds) && seconds >= 0)
            settings.WaitSeconds = seconds;
    }
    if (auto it = json.find("milestoneTokens"); it != json.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            int level = 0;
            // The whole key must be a number: "20" is level 20, while "20a" stops early and a
            // number too big for int reports an error.
            auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
            if (error != std::errc{} || end != key.data() + key.size() || !value.is_string()) {
                eng::Log::Warning("AttributionSettings: milestone \"" + key + "\" skipped (a level and a token text)");
                continue;
            }
            settings.MilestoneTokens[level] = value.get<std::string>();
        }
    }
    return settings;
}

} // namespace

std::optional<std::string> AttributionSettings::TokenOf(int level) const {
    auto it = MilestoneTokens.find(level);
    if (it == MilestoneTokens.end())
        return std::nullopt;
    return it->second;
}

// A failed load is stored too, so its error is logged once and the defaults stay until Set or
// ResetForTests.
const AttributionSettings& AttributionSettings::Get() {
    if (!Loaded())
        Loaded() = Load();
    return *Loaded();
}

void AttributionSettings::Set(AttributionSettings settings) { Loaded() = std::move(settings); }

void AttributionSettings::ResetForTests() { Loaded().reset(); }
