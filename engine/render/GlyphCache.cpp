/*
 * Finds a glyph by face, pixel size and id; on a miss it rasterizes the glyph, copies its pixels
 * into a page texture and keeps the entry for later calls. Pages fill in rows, left to right and
 * then down, and no room is given back while the cache lives. Glyphs that draw nothing are kept
 * too, as entries that take no room on a page.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

namespace {
constexpr int Padding = 1;
} // namespace

GlyphCache::~GlyphCache() {
    for (Page& p : m_Pages)
        TextureRegistry::Instance().Remove(p.Texture);
}

size_t GlyphCache::PageCount() const { return m_Pages.size(); }

// The returned reference stays valid as long as the cache: std::map nodes don't move when others
// are inserted, and nothing erases them.
const GlyphEntry& GlyphCache::Get(int face, int pixelSize, uint32_t glyphId) {
    auto key = std::make_tuple(face, pixelSize, glyphId);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end())
        return it->second;

    GlyphBitmap bitmap = m_Fonts.Rasterize(face, pixelSize, glyphId);
    GlyphEntry entry;
    entry.BearingX = bitmap.BearingX;
    entry.BearingY = bitmap.BearingY;
    if (bitmap.Width <= 0 || bitmap.Height <= 0)
        return m_Glyphs.emplace(key, entry).first->second;

    // A glyph over 510 pixels on a side is cropped at its right or bottom edge, so that it fits an
    // empty page.
    int w = std::min(bitmap.Width, PageSize - 2 * Padding), h = std::min(bitmap.Height, PageSize - 2 * Padding);
    auto fits = [&](const Page& p) {
        if (p.ShelfX + w + Padding <= PageSize && p.ShelfY + std::max(p.ShelfHeight, h + Padding) <= PageSize)
            return true;
        return p.ShelfY + p.ShelfHeight + h + Padding <= PageSize;
    };
    // The first page with room on its open shelf or below it, else a new page.
    auto open = std::find_if(m_Pages.begin(), m_Pages.end(), fits);
    if (open == m_Pages.end()) {
        ImageData blank{PageSize, PageSize, std::vector<uint8_t>(static_cast<size_t>(PageSize) * PageSize * 4, 0)};
        // White with no alpha, so filtering at a glyph's edge never darkens its tint.
        for (size_t i = 0; i < blank.Pixels.size(); i += 4)
            blank.Pixels[i] = blank.Pixels[i + 1] = blank.Pixels[i + 2] = 255;
        Page page;
        page.Texture = TextureRegistry::Instance().Create(
            "glyphs/" + std::to_string(m_Pages.size()), std::move(blank));
        page.ShelfX = Padding;
        page.ShelfY = Padding;
        m_Pages.push_back(page);
        // push_back may move the pages, which leaves the earlier iterator invalid.
        open = m_Pages.end() - 1;
    }
    Page& page = *open;
    // Width alone decides here: when the open shelf is wide enough, fits accepts the page only if
    // the height fits there too, as room below a shelf implies room on it. With ShelfX 500, a
    // glyph 20 wide needs 521 and starts a new shelf at x 1.
    if (page.ShelfX + w + Padding > PageSize) {
        page.ShelfY += page.ShelfHeight;
        page.ShelfX = Padding;
        page.ShelfHeight = 0;
    }
    int x = page.ShelfX, y = page.ShelfY;
    page.ShelfX += w + Padding;
    page.ShelfHeight = std::max(page.ShelfHeight, h + Padding);

    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            rgba[(static_cast<size_t>(row) * w + col) * 4 + 3] = bitmap.Alpha[static_cast<size_t>(row) * bitmap.Width + col];
    TextureRegistry::Instance().UpdateRegion(page.Texture, x, y, w, h, rgba.data());

    entry.Texture = page.Texture;
    entry.Width = w;
    entry.Height = h;
    entry.UVTopLeft = {static_cast<float>(x) / PageSize, static_cast<float>(y) / PageSize};
    entry.UVBottomRight = {static_cast<float>(x + w) / PageSize, static_cast<float>(y + h) / PageSize};
    return m_Glyphs.emplace(key, entry).first->second;
}

} // namespace eng
