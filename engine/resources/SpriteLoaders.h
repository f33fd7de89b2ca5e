#pragma once
// The resource kinds of pictures: "sprite atlas" (an index .json with its PNG beside it, path
// without extension: "SpriteAtlas/Common") and "sprite" (a single PNG, "Sprites/Backgrounds/bg_1",
// or one sprite of an atlas, "SpriteAtlas/Common/panel"). Static.
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace eng {

class SpriteLoaders {
public:
    // Registers both kinds with Resources; safe to repeat. PNGs decode through the image loader
    // a backend installed (TextureRegistry::SetImageLoader).
    static void Register();

    // A single PNG at `path` if there is one, else the sprite named by the last part of the path
    // in the atlas named by the rest. The sprite keeps its atlas alive. Null (logged) when neither.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
};

} // namespace eng
