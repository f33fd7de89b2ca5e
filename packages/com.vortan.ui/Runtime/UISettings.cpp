/*
 * Turns the settings JSON into a UISettings and fetches that asset by name. Load makes sure a
 * loader is registered, then looks for the asset and reads it. Its caller gets a usable value
 * either way, since a missing or unreadable asset yields a default-constructed one and a warning.
 */
#include "packages/com.vortan.ui/Runtime/UISettings.h"

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Vortan::UI {

// Numbers go through the checked reader: a value that does not fit its field ({"cullingMask":
// 1e300}) makes the asset unreadable (the UI root then uses the defaults), never a wrapped cast.
void from_json(const nlohmann::json& j, UISettings& s) {
    using eng::JsonNumber;
    // The field's current value is passed as the fallback, so an absent key leaves it unchanged.
    s.cameraClearFlags = static_cast<eng::CameraClearFlags>(
        JsonNumber::Value<int>(j, "cameraClearFlags", static_cast<int>(s.cameraClearFlags)));
    // Taken whole or not at all: [1, 0, 0] has three entries, so the default grey stays.
    if (auto c = j.find("backgroundColor"); c != j.end() && c->is_array() && c->size() == 4)
        s.backgroundColor = {JsonNumber::Get<float>((*c)[0], "backgroundColor"),
                             JsonNumber::Get<float>((*c)[1], "backgroundColor"),
                             JsonNumber::Get<float>((*c)[2], "backgroundColor"),
                             JsonNumber::Get<float>((*c)[3], "backgroundColor")};
    s.cullingMask = JsonNumber::Value<int>(j, "cullingMask", s.cullingMask);
    s.depth = JsonNumber::Value<int>(j, "depth", s.depth);
    s.nearClipPlane = JsonNumber::Value<float>(j, "nearClipPlane", s.nearClipPlane);
    s.farClipPlane = JsonNumber::Value<float>(j, "farClipPlane", s.farClipPlane);
    if (auto r = j.find("referenceResolution"); r != j.end() && r->is_array() && r->size() == 2)
        s.referenceResolution = {JsonNumber::Get<float>((*r)[0], "referenceResolution"),
                                 JsonNumber::Get<float>((*r)[1], "referenceResolution")};
    s.screenMatchMode = static_cast<eng::ScreenMatchMode>(
        JsonNumber::Value<int>(j, "screenMatchMode", static_cast<int>(s.screenMatchMode)));
    s.matchWidthOrHeight = JsonNumber::Value<float>(j, "matchWidthOrHeight", s.matchWidthOrHeight);
    // An absent key keeps the prefix, but a value that is not a string throws from the JSON
    // library.
    s.assetPathPrefix = j.value("assetPathPrefix", s.assetPathPrefix);
}

UISettings UISettings::Load() {
    if (!eng::Resources::HasLoader<UISettings>())
        eng::Resources::RegisterDataAsset<UISettings>("UISettings");
    // Checked ahead of loading so that a missing asset and an unreadable one give different
    // warnings.
    if (!eng::Resources::Exists<UISettings>("UISettings")) {
        eng::Log::Warning("UISettings: no settings asset at \"UISettings\"; the UI root uses the defaults");
        return UISettings{};
    }
    // A null result falls through to the defaults; otherwise the caller gets its own copy, and
    // changing it leaves the loaded object alone.
    if (std::shared_ptr<UISettings> loaded = eng::Resources::Load<UISettings>("UISettings"))
        return *loaded;
    eng::Log::Warning("UISettings: the settings asset could not be read; the UI root uses the defaults");
    return UISettings{};
}

} // namespace Vortan::UI
