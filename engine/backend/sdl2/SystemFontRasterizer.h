#pragma once
// The system's fonts behind IFontRasterizer: a primary face found through fontconfig ("Noto
// Sans" by default) and fallback faces added on demand for characters it lacks, shaped with
// HarfBuzz and drawn with FreeType by glyph id. Owned by the app or a test; one per thread.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/IFontRasterizer.h"

namespace eng {

class SystemFontRasterizer : public IFontRasterizer {
public:
    explicit SystemFontRasterizer(const std::string& primaryFamily = "Noto Sans");
    ~SystemFontRasterizer() override;
    SystemFontRasterizer(const SystemFontRasterizer&) = delete;
    SystemFontRasterizer& operator=(const SystemFontRasterizer&) = delete;

    // False when not even the primary face could be opened (then nothing draws).
    bool IsValid() const { return !m_Faces.empty(); }
    size_t FaceCount() const { return m_Faces.size(); }

    int FaceFor(char32_t codepoint) override;
    FaceMetrics Metrics(int face, int pixelSize) override;
    std::vector<ShapedGlyph> Shape(int face, int pixelSize, std::u32string_view run) override;
    GlyphBitmap Rasterize(int face, int pixelSize, uint32_t glyphId) override;
    std::string FacePath(int face) const override;

private:
    struct Face;
    int OpenFace(const std::string& path, int index);
    Face* Sized(int face, int pixelSize);

    struct Library;
    std::unique_ptr<Library> m_Library;
    std::vector<std::unique_ptr<Face>> m_Faces;
    std::unordered_map<char32_t, int> m_FaceByChar;
    std::string m_PrimaryFamily;
};

} // namespace eng
