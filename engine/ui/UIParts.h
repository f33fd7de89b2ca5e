#pragma once
// The part bits of the UI's kinds (Component::PartBits), so that the draw and ray-cast walk finds
// canvases, groups, graphics, masks, rect transforms and mesh modifiers without casting.
#include <cstdint>

namespace eng::UIPart {

constexpr uint32_t Canvas = 1u << 0;
constexpr uint32_t CanvasGroup = 1u << 1;
constexpr uint32_t Graphic = 1u << 2;
constexpr uint32_t Mask = 1u << 3;
constexpr uint32_t RectMask2D = 1u << 4;
constexpr uint32_t RectTransform = 1u << 5;
constexpr uint32_t MeshModifier = 1u << 6;
// What the draw and ray-cast walk looks at on an object.
constexpr uint32_t Walked = Canvas | CanvasGroup | Graphic | Mask | RectMask2D;

} // namespace eng::UIPart
