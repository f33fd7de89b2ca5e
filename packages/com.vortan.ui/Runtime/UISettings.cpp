#include "packages/com.vortan.ui/Runtime/UISettings.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Vortan::UI {

void from_json(const nlohmann::json& j, UISettings& s) {
    s.cameraClearFlags = static_cast<eng::CameraClearFlags>(j.value("cameraClearFlags", static_cast<int>(s.cameraClearFlags)));
    if (auto c = j.find("backgroundColor"); c != j.end() && c->is_array() && c->size() == 4)
        s.backgroundColor = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
    s.cullingMask = j.value("cullingMask", s.cullingMask);
    s.depth = j.value("depth", s.depth);
    s.nearClipPlane = j.value("nearClipPlane", s.nearClipPlane);
    s.farClipPlane = j.value("farClipPlane", s.farClipPlane);
    if (auto r = j.find("referenceResolution"); r != j.end() && r->is_array() && r->size() == 2)
        s.referenceResolution = {(*r)[0].get<float>(), (*r)[1].get<float>()};
    s.screenMatchMode = static_cast<eng::ScreenMatchMode>(j.value("screenMatchMode", static_cast<int>(s.screenMatchMode)));
    s.matchWidthOrHeight = j.value("matchWidthOrHeight", s.matchWidthOrHeight);
    s.assetPathPrefix = j.value("assetPathPrefix", s.assetPathPrefix);
}

UISettings UISettings::Load() {
    if (!eng::Resources::HasLoader<UISettings>())
        eng::Resources::RegisterDataAsset<UISettings>("UISettings");
    if (!eng::Resources::Exists<UISettings>("UISettings")) {
        eng::Log::Warning("UISettings: no settings asset at \"UISettings\"; the UI root uses the defaults");
        return UISettings{};
    }
    if (std::shared_ptr<UISettings> loaded = eng::Resources::Load<UISettings>("UISettings"))
        return *loaded;
    eng::Log::Warning("UISettings: the settings asset could not be read; the UI root uses the defaults");
    return UISettings{};
}

} // namespace Vortan::UI
