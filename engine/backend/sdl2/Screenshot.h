#pragma once
// One call from a frame's draw list to a PNG file, on the software renderer (no display needed).
#include <string>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace eng {

class Screenshot {
public:
    [[nodiscard]] static bool Capture(const DrawList& drawList, int width, int height, const std::string& path,
                                      Color clearColor = Color::Black());
};

} // namespace eng
