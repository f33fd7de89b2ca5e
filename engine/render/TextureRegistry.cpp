/*
 * Keeps a table of textures keyed by id, with id 0 reserved for a white pixel that also stands in
 * when a texture cannot be made. Create takes finished pixels, while LoadPng reads just a header
 * and leaves Source set as the mark of a decode still due. Find does that decode through the image
 * loader, and ReleasePixels sets Source again from Path so the cycle can repeat. The image loader
 * must be installed before the first Find of a PNG, or that texture turns transparent.
 */
#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

namespace {
TextureRegistry::ImageLoader& Loader() {
    static TextureRegistry::ImageLoader loader;
    return loader;
}
} // namespace

TextureRegistry& TextureRegistry::Instance() {
    static TextureRegistry registry;
    return registry;
}

TextureRegistry::TextureRegistry() { Clear(); }

// m_NextId is not reset, so an id handed out before Clear finds nothing afterwards instead of a
// newer texture. The constructor calls this too, which is how id 0 exists from the start.
void TextureRegistry::Clear() {
    m_Textures.clear();
    TextureInfo white;
    white.Id = WhiteTexture;
    white.Name = "white";
    white.Width = 1;
    white.Height = 1;
    white.Version = 1;
    white.Pixels = {255, 255, 255, 255};
    m_Textures.emplace(WhiteTexture, std::move(white));
}

TextureId TextureRegistry::Create(const std::string& name, ImageData image) {
    // Four bytes a pixel: a 2 x 3 image must bring exactly 24. The cast makes the product size_t,
    // so large sides do not overflow int. A refused image uses up no id.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height * 4) {
        Log::Error("Texture '" + name + "' has no valid pixels");
        return WhiteTexture;
    }
    TextureInfo info;
    info.Id = m_NextId++;
    info.Name = name;
    info.Width = image.Width;
    info.Height = image.Height;
    info.Version = 1;
    info.Pixels = std::move(image.Pixels);
    TextureId id = info.Id;
    m_Textures.emplace(id, std::move(info));
    return id;
}

TextureId TextureRegistry::LoadPng(const std::string& path) {
    int width = 0, height = 0;
    if (!ReadPngSize(path, width, height)) {
        Log::Error("Cannot read image " + path + ": missing, or not a PNG");
        return WhiteTexture;
    }
    TextureInfo info;
    info.Id = m_NextId++;
    info.Name = path;
    info.Width = width;
    info.Height = height;
    info.Version = 1;
    info.Source = path;
    info.Path = path;
    TextureId id = info.Id;
    m_Textures.emplace(id, std::move(info));
    return id;
}

bool TextureRegistry::ReadPngSize(const std::string& path, int& width, int& height) {
    // The signature, then the IHDR chunk: length, type, width and height, big-endian.
    static constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 signature bytes, 4 of length, 4 of type, 4 of width and 4 of height make 24, which puts
    // the type at 12, the width at 16 and the height at 20. A shorter file fails the read.
    std::array<uint8_t, 24> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return false;
    if (!std::equal(signature.begin(), signature.end(), head.begin()) || std::memcmp(&head[12], "IHDR", 4) != 0)
        return false;
    auto be32 = [&](size_t at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    // PNG allows 2^31 - 1; a texture this engine can hold is far smaller.
    if (w == 0 || h == 0 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void TextureRegistry::UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
    // Find rather than Peek, since a waiting PNG must have its full pixel buffer before rows are
    // copied into it.
    if (id == WhiteTexture || !Find(id))
        return;
    TextureInfo& t = m_Textures.find(id)->second;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(t.Width, x + width), y1 = std::min(t.Height, y + height);
    // rgba holds the unclipped rectangle, so source offsets count from x and y. With x = -2 and
    // width 5 on a texture 10 wide, x0 is 0 and x1 is 3: each row skips 2 source pixels and copies
    // 3.
    for (int row = y0; row < y1; ++row)
        std::memcpy(&t.Pixels[(static_cast<size_t>(row) * t.Width + x0) * 4],
                    rgba + (static_cast<size_t>(row - y) * width + (x0 - x)) * 4, static_cast<size_t>(x1 - x0) * 4);
    ++t.Version;
}

void TextureRegistry::Remove(TextureId id) {
    if (id != WhiteTexture)
        m_Textures.erase(id);
}

const TextureInfo* TextureRegistry::Find(TextureId id) {
    auto it = m_Textures.find(id);
    if (it == m_Textures.end())
        return nullptr;
    TextureInfo& t = it->second;
    if (!t.Source.empty()) {
        ImageData image;
        // Source is emptied before decoding, so a file that fails is not tried again on the next
        // Find.
        const std::string source = std::move(t.Source);
        t.Source.clear();
        if (LoadImage(source, image) && image.Width == t.Width && image.Height == t.Height) {
            t.Pixels = std::move(image.Pixels);
        } else {
            // The header promised a size the sprites were cut from; keep it, with nothing drawn.
            if (image.Width != 0)
                Log::Error("Image " + source + " decodes to another size than its header gives");
            t.Pixels.assign(static_cast<size_t>(t.Width) * t.Height * 4, 0);
        }
    }
    // The pointer holds until this texture is removed or the table is cleared; adding others does
    // not move it.
    return &t;
}

const TextureInfo* TextureRegistry::Peek(TextureId id) const {
    auto it = m_Textures.find(id);
    return it == m_Textures.end() ? nullptr : &it->second;
}

size_t TextureRegistry::ReleasePixels(TextureId id) {
    auto it = m_Textures.find(id);
    if (it == m_Textures.end() || it->second.Path.empty() || it->second.Pixels.empty())
        return 0;
    TextureInfo& t = it->second;
    const size_t bytes = t.Pixels.capacity();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(t.Pixels);
    t.Source = t.Path;
    return bytes;
}

bool TextureRegistry::Size(TextureId id, int& width, int& height) const {
    auto it = m_Textures.find(id);
    if (it == m_Textures.end())
        return false;
    width = it->second.Width;
    height = it->second.Height;
    return true;
}

bool TextureRegistry::IsDecoded(TextureId id) const {
    auto it = m_Textures.find(id);
    return it != m_Textures.end() && it->second.Source.empty();
}

size_t TextureRegistry::PixelBytes() const {
    size_t bytes = 0;
    for (const auto& [id, info] : m_Textures)
        bytes += info.Pixels.size();
    return bytes;
}

// A PNG goes by its path. Names need not be unique: with duplicates, the map's order decides which
// id comes back. No match gives WhiteTexture.
TextureId TextureRegistry::FindByName(const std::string& name) const {
    for (const auto& [id, info] : m_Textures)
        if (info.Name == name)
            return id;
    return WhiteTexture;
}

void TextureRegistry::SetImageLoader(ImageLoader loader) { Loader() = std::move(loader); }

bool TextureRegistry::LoadImage(const std::string& path, ImageData& out) {
    if (!Loader()) {
        Log::Error("No image loader installed; cannot read " + path);
        return false;
    }
    if (!Loader()(path, out)) {
        Log::Error("Cannot read image " + path);
        return false;
    }
    return true;
}

} // namespace eng
