#pragma once
// Glyph bitmaps packed into atlas textures, filled on first use (shelf packing); every face and
// pixel size shares the pages, so a screen of a few glyphs in many sizes holds one or two pages,
// not a page a size. Owned by a TextShaper; its textures are removed with it.
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/IFontRasterizer.h"
#include "engine/render/Texture.h"

namespace eng {

struct GlyphEntry {
    TextureId Texture = WhiteTexture;
    int Width = 0;  // 0 for glyphs that draw nothing (spaces)
    int Height = 0;
    int BearingX = 0;
    int BearingY = 0;
    Vector2 UVTopLeft;
    Vector2 UVBottomRight;
};

class GlyphCache {
public:
    static constexpr int PageSize = 512;

    explicit GlyphCache(IFontRasterizer& fonts) : m_Fonts(fonts) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const GlyphEntry& Get(int face, int pixelSize, uint32_t glyphId);
    size_t PageCount() const;
    size_t GlyphCount() const { return m_Glyphs.size(); }

private:
    struct Page {
        TextureId Texture = WhiteTexture;
        int ShelfX = 0, ShelfY = 0, ShelfHeight = 0;
    };
    IFontRasterizer& m_Fonts;
    std::map<std::tuple<int, int, uint32_t>, GlyphEntry> m_Glyphs;
    std::vector<Page> m_Pages;
};

} // namespace eng
