#pragma once
// The process-wide table of textures: id, name, size and the RGBA pixels a backend uploads. Owned
// by itself (Instance()); textures live until Remove or Clear. Headless runs use it for sizes only.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// Straight (not premultiplied) RGBA8 pixels, rows top to bottom.
struct ImageData {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

struct TextureInfo {
    TextureId Id = WhiteTexture;
    std::string Name;
    int Width = 0;
    int Height = 0;
    // Bumped on every pixel change; backends re-upload when theirs is older.
    uint64_t Version = 0;
    std::vector<uint8_t> Pixels;
};

class TextureRegistry {
public:
    using ImageLoader = std::function<bool(const std::string& path, ImageData& out)>;

    static TextureRegistry& Instance();

    TextureId Create(const std::string& name, ImageData image);
    // Loads through the image loader a backend installed; 0 size and a logged error when none is
    // installed or the file cannot be read (the id is then not created and WhiteTexture returned).
    TextureId LoadPng(const std::string& path);
    // Replaces a rectangle of pixels (glyph atlases grow this way).
    void UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
    void Remove(TextureId id);
    // Drops every texture but the white one (tests start from a clean table).
    void Clear();

    const TextureInfo* Find(TextureId id) const;
    TextureId FindByName(const std::string& name) const;
    size_t Count() const { return m_Textures.size(); }

    static void SetImageLoader(ImageLoader loader);
    static bool LoadImage(const std::string& path, ImageData& out);

private:
    TextureRegistry();
    std::unordered_map<TextureId, TextureInfo> m_Textures;
    TextureId m_NextId = 1;
};

} // namespace eng
