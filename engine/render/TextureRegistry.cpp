#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <cstring>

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
    ImageData image;
    if (!LoadImage(path, image))
        return WhiteTexture;
    return Create(path, std::move(image));
}

void TextureRegistry::UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
    auto it = m_Textures.find(id);
    if (it == m_Textures.end() || id == WhiteTexture)
        return;
    TextureInfo& t = it->second;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(t.Width, x + width), y1 = std::min(t.Height, y + height);
    for (int row = y0; row < y1; ++row)
        std::memcpy(&t.Pixels[(static_cast<size_t>(row) * t.Width + x0) * 4],
                    rgba + (static_cast<size_t>(row - y) * width + (x0 - x)) * 4, static_cast<size_t>(x1 - x0) * 4);
    ++t.Version;
}

void TextureRegistry::Remove(TextureId id) {
    if (id != WhiteTexture)
        m_Textures.erase(id);
}

const TextureInfo* TextureRegistry::Find(TextureId id) const {
    auto it = m_Textures.find(id);
    return it == m_Textures.end() ? nullptr : &it->second;
}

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
