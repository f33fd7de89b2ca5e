/*
 * Teaches Resources to load atlases and single PNG sprites, and finds a sprite by one path
 * whichever of the two holds it. LoadSprite registers the kinds if needed, tries a PNG first, then
 * takes the last part of the path as a name within an atlas. A PNG sprite owns its registry
 * texture, while an atlas sprite holds a share of its atlas.
 */
#include "engine/resources/SpriteLoaders.h"

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/resources/Resources.h"

namespace eng {

void SpriteLoaders::Register() {
    Resources::RegisterLoader<SpriteAtlas>(
        "sprite atlas", {".json"}, [](const std::filesystem::path& file, std::string_view) -> std::shared_ptr<SpriteAtlas> {
            std::filesystem::path withoutExtension = file;
            withoutExtension.replace_extension();
            return std::shared_ptr<SpriteAtlas>(SpriteAtlas::Load(withoutExtension.string()));
        });
    Resources::RegisterLoader<Sprite>(
        "sprite", {".png"}, [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<Sprite> {
            // Registered by its size; the pixels are decoded when the sprite is first drawn.
            TextureId texture = TextureRegistry::Instance().LoadPng(file.string());
            int width = 0, height = 0;
            if (texture == WhiteTexture || !TextureRegistry::Instance().Size(texture, width, height))
                return nullptr;
            // The texture lives as long as its one sprite.
            std::shared_ptr<Sprite> sprite(new Sprite, [](Sprite* s) {
                // Runs once the cache and the last holder have let go; the deleter travels with
                // the pointer even through shared_ptr<void>.
                TextureRegistry::Instance().Remove(s->Texture);
                delete s;
            });
            sprite->Name = std::filesystem::path(std::string(path)).filename().string();
            sprite->Texture = texture;
            sprite->TextureWidth = width;
            sprite->TextureHeight = height;
            sprite->PixelRect = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
            return sprite;
        });
}

std::shared_ptr<Sprite> SpriteLoaders::LoadSprite(std::string_view path) {
    // Registering again would drop the cached sprites and atlases, so it is done just when the
    // kind is missing.
    if (!Resources::HasLoader<Sprite>())
        Register();
    if (Resources::Exists<Sprite>(path))
        return Resources::Load<Sprite>(path);
    // "SpriteAtlas/Common/panel" splits at index 18 into the atlas "SpriteAtlas/Common" and the
    // sprite "panel".
    size_t slash = path.rfind('/');
    if (slash != std::string_view::npos && slash > 0 && Resources::Exists<SpriteAtlas>(path.substr(0, slash))) {
        std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>(path.substr(0, slash));
        if (atlas) {
            // The returned pointer shares ownership of the atlas while pointing at the sprite, so
            // letting go of it never deletes the sprite by itself.
            if (Sprite* sprite = atlas->GetSprite(path.substr(slash + 1)))
                return std::shared_ptr<Sprite>(atlas, sprite);
            Log::Error("Sprite \"" + std::string(path.substr(slash + 1)) + "\" is not in the atlas \"" +
                       std::string(path.substr(0, slash)) + "\"");
            return nullptr;
        }
    }
    Log::Error("Sprite not found: \"" + std::string(path) + "\"");
    return nullptr;
}

} // namespace eng
