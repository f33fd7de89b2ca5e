#pragma once
// The picture the game binary shows until its screens exist: the Common atlas's sprites (a
// sliced panel, tubes with liquid, a tilted pouring tube, a radial fill, buttons, a coin) and
// texts in the game's scripts. Owned by main() and by the screenshot test.
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace eng {
class SpriteAtlas;
class SystemFontRasterizer;
class TextShaper;
} // namespace eng

class DemoCanvas {
public:
    DemoCanvas();
    ~DemoCanvas();

    // Reads <assetDir>/SpriteAtlas/Common; false (and logged) when it is missing.
    bool Load(const std::string& assetDir);
    // One frame of the canvas at `time` seconds (the radial fill and the tilt move with it).
    void Build(eng::DrawList& list, int width, int height, float time);

private:
    void AddText(eng::DrawList& list, const std::string& utf8, int size, float centreX, float top, eng::Color color);

    std::unique_ptr<eng::SpriteAtlas> m_Atlas;
    std::unique_ptr<eng::SystemFontRasterizer> m_Fonts;
    std::unique_ptr<eng::TextShaper> m_Text;
};
