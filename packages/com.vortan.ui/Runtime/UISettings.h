#pragma once
// The parameters of the UI root: the UI camera, the root canvas's scaler and where screen
// templates live. A data asset at "UISettings"; a missing asset means these defaults.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace Vortan::UI {

struct UISettings {
    eng::CameraClearFlags cameraClearFlags = eng::CameraClearFlags::Depth;
    eng::Color backgroundColor{0.1921569f, 0.1921569f, 0.1921569f, 1};
    int cullingMask = 32; // object layer 5, the user interface
    int depth = 0;
    float nearClipPlane = 1;
    float farClipPlane = 15;
    eng::Vector2 referenceResolution{1080, 1920};
    eng::ScreenMatchMode screenMatchMode = eng::ScreenMatchMode::Expand;
    float matchWidthOrHeight = 1;
    std::string assetPathPrefix = "UI/";

    // The asset at "UISettings", or the defaults with a warning when there is none.
    static UISettings Load();
};

// Fields missing from the file keep their defaults; enumerations are stored as their values.
void from_json(const nlohmann::json& j, UISettings& s);

} // namespace Vortan::UI
