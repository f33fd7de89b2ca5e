#pragma once
// The camera the UI canvases are seen through: orthographic, looking down -z at the world plane,
// with conversions between screen pixels (origin bottom-left, y up) and world points. A component
// on its own scene object ("UICam"); the object owns it.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    bool Orthographic = true;
    // Half the height of the view, in world units.
    float OrthographicSize = 5.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    int Depth = 0;
    int CullingMask = -1;
    CameraClearFlags ClearFlags = CameraClearFlags::Depth;
    Color BackgroundColor{0.1921569f, 0.1921569f, 0.1921569f, 1};

    // z of a screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    // The screen's size in pixels (Screen), which every camera and canvas works to.
    static Vector2 ScreenSize();
    // Shorthand for Screen::SetResolution, for tests and headless runs.
    static void SetScreenSize(Vector2 pixels);
};

} // namespace eng
