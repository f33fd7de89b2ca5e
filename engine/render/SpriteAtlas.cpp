/*
 * Builds a set of named sprites over one texture from a JSON index, all or nothing: the first bad
 * entry is logged and the caller gets null. Both ways in, from text and from a file, end in
 * FromDocument, which settles the texture size first because each sprite is checked against it and
 * stores it for its uvs. Load registers the texture before that step, so it also has to undo this
 * on failure; FromJson leaves the caller's texture registered.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string_view name, std::string_view jsonText,
                                                   TextureId texture) {
    // With exceptions turned off, malformed text parses to a discarded value, which FromDocument
    // turns into a logged error.
    return FromDocument(name, nlohmann::json::parse(jsonText, nullptr, false), texture);
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromDocument(std::string_view name, const nlohmann::json& doc,
                                                       TextureId texture) {
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Error("Sprite atlas '" + std::string(name) + "': the index is not valid JSON with a sprites table");
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->m_Name = std::string(name);
    atlas->m_Texture = texture;
    int texW = 0, texH = 0;
    // These are read even when a registered texture supplies the size below, so an out-of-range
    // number here fails the atlas either way. For WhiteTexture they are the only source, and a
    // missing one stays 0 and is refused.
    try {
        texW = JsonNumber::Value<int>(doc, "width", 0);
        texH = JsonNumber::Value<int>(doc, "height", 0);
    } catch (const JsonRangeError& e) {
        Log::Error("Sprite atlas '" + atlas->m_Name + "': bad texture size (" + e.what() + ")");
        return nullptr;
    }
    // The page's own size, read without decoding it: the atlas decodes when it is first drawn.
    if (texture != WhiteTexture)
        TextureRegistry::Instance().Size(texture, texW, texH);
    if (texW <= 0 || texH <= 0) {
        Log::Error("Sprite atlas '" + atlas->m_Name + "' has no texture size");
        return nullptr;
    }
    try {
        for (const auto& [spriteName, s] : doc["sprites"].items()) {
            auto sprite = std::make_unique<Sprite>();
            sprite->Name = spriteName;
            sprite->Texture = texture;
            sprite->TextureWidth = texW;
            sprite->TextureHeight = texH;
            // The rect is required: at() throws on a missing key and the catch below gives up the
            // whole atlas. Pivot and border may be left out and then keep the Sprite defaults, but
            // a pivot needs two numbers and a border four.
            sprite->PixelRect = Rect(JsonNumber::Get<float>(s.at("x"), "x"), JsonNumber::Get<float>(s.at("y"), "y"),
                                     JsonNumber::Get<float>(s.at("w"), "w"), JsonNumber::Get<float>(s.at("h"), "h"));
            if (s.contains("pivot"))
                sprite->Pivot = {JsonNumber::Get<float>(s["pivot"].at(0), "pivot x"),
                                 JsonNumber::Get<float>(s["pivot"].at(1), "pivot y")};
            if (s.contains("border")) {
                const auto& b = s["border"];
                sprite->Border = {JsonNumber::Get<float>(b.at(0), "border"), JsonNumber::Get<float>(b.at(1), "border"),
                                  JsonNumber::Get<float>(b.at(2), "border"), JsonNumber::Get<float>(b.at(3), "border")};
            }
            sprite->PixelsPerUnit = JsonNumber::Value<float>(s, "pixelsPerUnit", 100.0f);
            const Rect& r = sprite->PixelRect;
            // Touching the edge is allowed, passing it is not: in a texture 256 wide, x 196 with w
            // 60 ends at 256 and is kept, while x 200 ends at 260 and rejects the atlas.
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.XMax() > texW || r.YMax() > texH) {
                Log::Error("Sprite atlas '" + atlas->m_Name + "': sprite '" + spriteName + "' lies outside the texture");
                return nullptr;
            }
            atlas->m_Sprites.emplace(spriteName, std::move(sprite));
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Sprite atlas '" + atlas->m_Name + "': bad sprite entry (" + e.what() + ")");
        return nullptr;
    } catch (const JsonRangeError& e) {
        Log::Error("Sprite atlas '" + atlas->m_Name + "': bad sprite entry (" + e.what() + ")");
        return nullptr;
    }
    return atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& pathWithoutExtension) {
    std::filesystem::path jsonPath = pathWithoutExtension + ".json";
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        Log::Error("Sprite atlas index not found: " + jsonPath.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    // Malformed JSON also gives an empty name here, so it is reported by the next check and no
    // texture gets registered for it.
    std::string textureFile =
        doc.is_object() && doc.contains("texture") && doc["texture"].is_string() ? doc["texture"].get<std::string>() : "";
    // Two dots are refused wherever they stand, even inside a file name such as "a..b.png"; a
    // subfolder such as "sheets/a.png" passes.
    if (textureFile.empty() || textureFile.find("..") != std::string::npos ||
        std::filesystem::path(textureFile).is_absolute()) {
        Log::Error("Sprite atlas index names no texture beside it: " + jsonPath.string());
        return nullptr;
    }
    TextureId texture = TextureRegistry::Instance().LoadPng((jsonPath.parent_path() / textureFile).string());
    if (texture == WhiteTexture)
        return nullptr;
    auto atlas = FromDocument(jsonPath.stem().string(), doc, texture);
    // The id was registered just above and no atlas took it over, so it would otherwise stay in
    // the registry with no owner.
    if (!atlas)
        TextureRegistry::Instance().Remove(texture);
    return atlas;
}

// The pointer belongs to the atlas and must not be deleted; it holds until the atlas is destroyed,
// as sprites are never removed or replaced.
Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_Sprites.find(std::string(name));
    return it == m_Sprites.end() ? nullptr : it->second.get();
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    names.reserve(m_Sprites.size());
    for (const auto& [n, s] : m_Sprites)
        names.push_back(n);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace eng
