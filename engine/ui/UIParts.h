#pragma once
// The part bits of the UI's kinds (Component::PartBits), so that the draw and ray-cast walk finds
// canvases, groups, graphics and masks on an object without casting every component.
#include <cstdint>

namespace eng::UIPart {

constexpr uint32_t Canvas = 1u << 0;
constexpr uint32_t CanvasGroup = 1u << 1;
constexpr uint32_t Graphic = 1u << 2;
constexpr uint32_t Mask = 1u << 3;
constexpr uint32_t RectMask2D = 1u << 4;
constexpr uint32_t Any = Canvas | CanvasGroup | Graphic | Mask | RectMask2D;

} // namespace eng::UIPart
