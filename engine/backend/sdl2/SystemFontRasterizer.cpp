/*
 * Finds font files through fontconfig and keeps the opened faces in a list whose position is the
 * face number handed to callers. The constructor opens the primary family first, so it becomes
 * face 0; FaceFor appends fallback faces and remembers its answer for each character. Metrics,
 * Shape and Rasterize go through Sized, which sets the one size a face holds at a time. FreeType
 * and HarfBuzz reuse their own storage, so results are copied out before returning.
 */
#include "engine/backend/sdl2/SystemFontRasterizer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// Owns the FreeType instance the faces are opened from, so it must outlive them; the constructor
// tests Ft before opening anything.
struct SystemFontRasterizer::Library {
    FT_Library Ft = nullptr;
    Library() { FT_Init_FreeType(&Ft); }
    ~Library() { FT_Done_FreeType(Ft); }
};

struct SystemFontRasterizer::Face {
    std::string Path;
    int Index = 0;
    FT_Face Ft = nullptr;
    hb_font_t* Hb = nullptr;
    int PixelSize = 0;
    // The HarfBuzz font goes first, as it holds its own reference on the FreeType face. The checks
    // let a face that failed to open be destroyed.
    ~Face() {
        if (Hb) hb_font_destroy(Hb);
        if (Ft) FT_Done_Face(Ft);
    }
};

namespace {

// The best file fontconfig offers for a family, or for a character when `codepoint` is set;
// with `prefix`, only faces whose family starts with it (the Noto faces cover every script
// the game needs, in one look).
bool Match(const std::string& family, char32_t codepoint, std::string& path, int& index, const std::string& prefix = "") {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSet* wanted = nullptr;
    if (codepoint) {
        wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, codepoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    }
    // Sorting needs the pattern completed by the user's configuration and the defaults first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // The list comes back nearest first, and FcFalse keeps fonts that add no new characters, so
    // the first entry to pass the checks below is the best one.
    FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    bool found = false;
    for (int i = 0; set && i < set->nfont && !found; ++i) {
        FcPattern* font = set->fonts[i];
        // The sort only ranks by the character, so coverage has to be checked font by font.
        if (codepoint) {
            FcCharSet* has = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codepoint))
                continue;
        }
        FcChar8* fontFamily = nullptr;
        if (!prefix.empty() && (FcPatternGetString(font, FC_FAMILY, 0, &fontFamily) != FcResultMatch ||
                                std::string(reinterpret_cast<const char*>(fontFamily)).rfind(prefix, 0) != 0))
            continue;
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        int idx = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &idx);
        // Copied into the caller's string because `file` belongs to the set destroyed below; path
        // and index stay untouched when nothing matches.
        path = reinterpret_cast<const char*>(file);
        index = idx;
        found = true;
    }
    if (set) FcFontSetDestroy(set);
    if (wanted) FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

SystemFontRasterizer::SystemFontRasterizer(const std::string& primaryFamily)
    : m_Library(std::make_unique<Library>()), m_PrimaryFamily(primaryFamily) {
    FcInit();
    std::string path;
    int index = 0;
    if (!m_Library->Ft || !Match(primaryFamily, 0, path, index) || OpenFace(path, index) < 0)
        Log::Error("No font found for the family '" + primaryFamily + "'; texts will not draw");
}

SystemFontRasterizer::~SystemFontRasterizer() {
    // Faces must close while the library is alive: FT_Done_FreeType releases them itself and would
    // leave their destructors with dangling pointers.
    m_Faces.clear();
}

// Returns the number of a face already open for the same file and index, or appends a new one; on
// failure returns -1 and leaves the list unchanged. Faces are not removed before destruction, so a
// number stays valid.
int SystemFontRasterizer::OpenFace(const std::string& path, int index) {
    for (size_t i = 0; i < m_Faces.size(); ++i)
        if (m_Faces[i]->Path == path && m_Faces[i]->Index == index)
            return static_cast<int>(i);
    auto face = std::make_unique<Face>();
    face->Path = path;
    face->Index = index;
    if (FT_New_Face(m_Library->Ft, path.c_str(), index, &face->Ft) != 0) {
        face->Ft = nullptr;
        Log::Error("Cannot open the font " + path);
        return -1;
    }
    FT_Set_Pixel_Sizes(face->Ft, 0, 16);
    face->PixelSize = 16;
    face->Hb = hb_ft_font_create_referenced(face->Ft);
    m_Faces.push_back(std::move(face));
    return static_cast<int>(m_Faces.size() - 1);
}

// Null for a face out of range or a size of zero or less, which callers answer with an empty or
// estimated result. The size belongs to the face, so finish with the pointer before asking for the
// same face at another size.
SystemFontRasterizer::Face* SystemFontRasterizer::Sized(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(m_Faces.size()) || pixelSize <= 0)
        return nullptr;
    Face* f = m_Faces[face].get();
    if (f->PixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(f->Ft, 0, static_cast<FT_UInt>(pixelSize));
        // HarfBuzz keeps the scale of the face; without this call advances would stay at the old
        // size.
        hb_ft_font_changed(f->Hb);
        f->PixelSize = pixelSize;
    }
    return f;
}

int SystemFontRasterizer::FaceFor(char32_t codepoint) {
    if (m_Faces.empty())
        return 0;
    if (auto it = m_FaceByChar.find(codepoint); it != m_FaceByChar.end())
        return it->second;
    int chosen = -1;
    // Open faces are tried in order, so the primary wins whenever it has the character; glyph
    // index 0 means missing.
    for (size_t i = 0; i < m_Faces.size() && chosen < 0; ++i)
        if (FT_Get_Char_Index(m_Faces[i]->Ft, codepoint) != 0)
            chosen = static_cast<int>(i);
    if (chosen < 0) {
        std::string path;
        int index = 0;
        // The first word of the family: "Noto Sans" gives "Noto", so "Noto Sans Arabic" passes the
        // prefix test. A one-word family is used whole.
        std::string prefix = m_PrimaryFamily.substr(0, m_PrimaryFamily.find(' '));
        if (Match(m_PrimaryFamily, codepoint, path, index, prefix) || Match(m_PrimaryFamily, codepoint, path, index))
            chosen = OpenFace(path, index);
    }
    // Nothing has it: the primary face draws its missing-glyph box.
    if (chosen < 0)
        chosen = 0;
    // Misses are remembered as face 0 too, so the costly font search runs at most once per
    // character.
    m_FaceByChar.emplace(codepoint, chosen);
    return chosen;
}

FaceMetrics SystemFontRasterizer::Metrics(int face, int pixelSize) {
    Face* f = Sized(face, pixelSize);
    if (!f)
        return {static_cast<float>(pixelSize) * 0.8f, static_cast<float>(pixelSize) * 0.2f, static_cast<float>(pixelSize)};
    // FreeType gives 64 units to a pixel and a negative descender below the baseline: ascender
    // 1100 is 17.19 and becomes 18, descender -300 is 4.69 and becomes 5.
    const FT_Size_Metrics& m = f->Ft->size->metrics;
    return {std::ceil(m.ascender / 64.0f), std::ceil(-m.descender / 64.0f), std::ceil(m.height / 64.0f)};
}

std::vector<ShapedGlyph> SystemFontRasterizer::Shape(int face, int pixelSize, std::u32string_view run) {
    std::vector<ShapedGlyph> glyphs;
    Face* f = Sized(face, pixelSize);
    if (!f || run.empty())
        return glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        static_cast<int>(run.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Texts arrive in visual order (right-to-left ones through the Arabic shaper), so every run
    // is shaped left to right.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(f->Hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.reserve(count);
    // After shaping, codepoint holds a glyph id, ready for Rasterize, and cluster is the index in
    // `run` it came from. Positions are in 1/64 pixel: an advance of 640 is 10 pixels.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint, info[i].cluster, pos[i].x_advance / 64.0f, pos[i].x_offset / 64.0f,
                          pos[i].y_offset / 64.0f});
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphBitmap SystemFontRasterizer::Rasterize(int face, int pixelSize, uint32_t glyphId) {
    GlyphBitmap out;
    Face* f = Sized(face, pixelSize);
    if (!f || FT_Load_Glyph(f->Ft, glyphId, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return out;
    const FT_GlyphSlot slot = f->Ft->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // A space has no pixels and yields the default bitmap.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0)
        return out;
    out.Width = static_cast<int>(bm.width);
    out.Height = static_cast<int>(bm.rows);
    out.BearingX = slot->bitmap_left;
    out.BearingY = slot->bitmap_top;
    out.Alpha.resize(static_cast<size_t>(out.Width) * out.Height);
    // Source rows are `pitch` bytes apart, which may exceed the width, so they are packed tightly
    // here. The slot is overwritten by the face's next glyph load, hence the copy.
    for (int y = 0; y < out.Height; ++y)
        for (int x = 0; x < out.Width; ++x)
            out.Alpha[static_cast<size_t>(y) * out.Width + x] = bm.buffer[y * bm.pitch + x];
    return out;
}

std::string SystemFontRasterizer::FacePath(int face) const {
    return face >= 0 && face < static_cast<int>(m_Faces.size()) ? m_Faces[face]->Path : "";
}

} // namespace eng
