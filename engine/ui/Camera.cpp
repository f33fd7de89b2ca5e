#include "engine/ui/Camera.h"

#include "engine/scene/Transform.h"

namespace eng {

namespace {

Vector2 g_ScreenSize{1080, 1920};

} // namespace

Vector2 Camera::ScreenSize() { return g_ScreenSize; }
void Camera::SetScreenSize(Vector2 pixels) { g_ScreenSize = pixels; }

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
