#include "engine/ui/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace eng {

Vector2 Camera::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }
void Camera::SetScreenSize(Vector2 pixels) {
    Screen::SetResolution(Mathf::RoundToInt(pixels.x), Mathf::RoundToInt(pixels.y));
}

float Camera::PixelsPerUnit() const {
    float half = OrthographicSize > 0 ? OrthographicSize : 1e-6f;
    return ScreenSize().y / (2.0f * half);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 size = ScreenSize();
    Vector3 at = GetTransform() ? GetTransform()->Position() : Vector3{};
    float ppu = PixelsPerUnit();
    return {at.x + (screen.x - size.x * 0.5f) / ppu, at.y + (screen.y - size.y * 0.5f) / ppu, at.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 size = ScreenSize();
    Vector3 at = GetTransform() ? GetTransform()->Position() : Vector3{};
    float ppu = PixelsPerUnit();
    return {(world.x - at.x) * ppu + size.x * 0.5f, (world.y - at.y) * ppu + size.y * 0.5f, world.z - at.z};
}

} // namespace eng
