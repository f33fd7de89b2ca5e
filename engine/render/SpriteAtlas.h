#pragma once
// A packed texture of named sprites, read from its JSON index (written by the atlas packer):
//   {"texture": "Common.png", "width": W, "height": H,
//    "sprites": {"name": {"x":..,"y":..,"w":..,"h":.., "pivot":[px,py], "border":[l,b,r,t]}}}
// Owned by whoever loaded it (the resource loader); it owns its sprites.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteAtlas : public Object {
public:
    // Parses an index for a texture already registered; null and a logged error on a bad index.
    static std::unique_ptr<SpriteAtlas> FromJson(std::string_view name, std::string_view jsonText, TextureId texture);
    // Reads <path>.json and registers the PNG it names beside it (path without extension); the
    // PNG's pixels are decoded when the atlas is first drawn, not here.
    static std::unique_ptr<SpriteAtlas> Load(const std::string& pathWithoutExtension);

    const std::string& Name() const { return m_Name; }
    TextureId Texture() const { return m_Texture; }
    // Null when the atlas has no sprite of that name.
    Sprite* GetSprite(std::string_view name) const;
    // Sorted, so listings are stable.
    std::vector<std::string> Names() const;
    size_t Count() const { return m_Sprites.size(); }

private:
    static std::unique_ptr<SpriteAtlas> FromDocument(std::string_view name, const nlohmann::json& doc, TextureId texture);

    std::string m_Name;
    TextureId m_Texture = WhiteTexture;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> m_Sprites;
};

} // namespace eng
