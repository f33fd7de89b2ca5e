#pragma once
// Texture ids shared by every renderer. Id 0 is the built-in white texture, so untextured
// geometry (panels, liquid, radial fills) needs no texture of its own.
#include <cstdint>

namespace eng {

using TextureId = uint32_t;
inline constexpr TextureId WhiteTexture = 0;

} // namespace eng
