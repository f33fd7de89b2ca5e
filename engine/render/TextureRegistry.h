#pragma once
// The process-wide table of textures: id, name, size and the RGBA pixels a backend uploads. Owned
// by itself (Instance()); textures live until Remove or Clear. Headless runs use it for sizes only.
// A PNG is registered from its header alone and decoded the first time its pixels are asked for
// (Find), so start-up does not pay for sheets that nothing draws yet. A backend that has its own
// copy of a PNG's pixels (a window's uploaded texture) hands them back with ReleasePixels; the
// next Find decodes the file again.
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
    // Width x Height x 4 bytes once decoded; empty while a loaded PNG still waits (Source set).
    std::vector<uint8_t> Pixels;
    // The PNG still to decode; empty once decoded, and for textures made from pixels.
    std::string Source;
    // The PNG the texture was registered from, kept after decoding; empty for textures made from
    // pixels (their pixels are the only copy).
    std::string Path;
};

class TextureRegistry {
public:
    using ImageLoader = std::function<bool(const std::string& path, ImageData& out)>;

    static TextureRegistry& Instance();

    TextureId Create(const std::string& name, ImageData image);
    // Registers a PNG by its header (size only); its pixels are decoded, through the image loader
    // a backend installed, on the first Find. WhiteTexture and a logged error when the file is
    // missing or is no PNG. A file that later fails to decode draws as transparent, logged once.
    TextureId LoadPng(const std::string& path);
    // Replaces a rectangle of pixels (glyph atlases grow this way).
    void UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
    void Remove(TextureId id);
    // Drops every texture but the white one (tests start from a clean table).
    void Clear();

    // The texture with its pixels, decoding a waiting PNG now. Null for an unknown id.
    const TextureInfo* Find(TextureId id);
    // The texture as it stands, decoding nothing: a waiting PNG has no pixels yet. Null for an
    // unknown id. For checks of size and version each frame.
    const TextureInfo* Peek(TextureId id) const;
    // Frees the pixels of a texture registered from a PNG, which then waits again to be decoded
    // on its next Find; its version stays (the pixels are the same). Textures made from pixels
    // keep theirs. Returns the bytes freed.
    size_t ReleasePixels(TextureId id);
    // Width and height without decoding anything; false for an unknown id.
    bool Size(TextureId id, int& width, int& height) const;
    // False while a loaded PNG still waits for its first Find.
    bool IsDecoded(TextureId id) const;
    // Bytes of pixels held in memory by every texture (what decoding has cost so far).
    size_t PixelBytes() const;
    TextureId FindByName(const std::string& name) const;
    size_t Count() const { return m_Textures.size(); }

    // Width and height from a PNG file's header; false when the file is missing or no PNG.
    static bool ReadPngSize(const std::string& path, int& width, int& height);

    static void SetImageLoader(ImageLoader loader);
    static bool LoadImage(const std::string& path, ImageData& out);

private:
    TextureRegistry();
    std::unordered_map<TextureId, TextureInfo> m_Textures;
    TextureId m_NextId = 1;
};

} // namespace eng
