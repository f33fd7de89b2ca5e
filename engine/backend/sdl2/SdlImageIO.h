#pragma once
// PNG reading and writing through SDL2_image, and the hook that lets TextureRegistry load PNGs.
#include <string>

#include "engine/render/TextureRegistry.h"

namespace eng {

class SdlImageIO {
public:
    static bool LoadPng(const std::string& path, ImageData& out);
    static bool SavePng(const std::string& path, const ImageData& image);
    // Makes TextureRegistry::LoadPng read through SDL2_image and registers the sprite and
    // sprite atlas resource kinds; harmless to call twice.
    static void Install();
};

} // namespace eng
