#pragma once
// The picture the game binary shows until its screens exist, built on the UI toolkit: a canvas
// scaled from 1080 x 1920 with a sliced panel of texts in the game's scripts, a tilting glass of
// liquid (images inside a rotated mask), a radial fill and a coin from the Common atlas. Owned by
// main() and by the screenshot test; the objects it makes belong to the scene.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class Canvas;
class Image;
class Mask;
class Scene;
class SceneObject;
class SpriteAtlas;
class Text;
} // namespace eng

class DemoCanvas {
public:
    DemoCanvas();
    ~DemoCanvas();

    // Makes the canvas as a root of `scene`. The sprites come from the resource "SpriteAtlas/Common";
    // without it (logged, false) the panel, glass and fill draw as plain colour.
    bool Build(eng::Scene& scene);
    // Stops the glass tilting and the fill moving, at their look at time 0 (screenshot tests).
    void Freeze();

    // What tests look at.
    eng::Handle<eng::Canvas> Canvas;
    std::vector<eng::Handle<eng::Text>> Lines;  // one per text line, top to bottom
    eng::Handle<eng::Image> Panel;
    eng::Handle<eng::Mask> Glass;               // the glass's inner wall, tilted
    eng::Handle<eng::Image> Liquid;             // the bottom layer inside it, much wider than the glass
    eng::Handle<eng::Image> Fill;               // the radial fill

private:
    std::shared_ptr<eng::SpriteAtlas> m_Atlas;
    eng::Handle<eng::SceneObject> m_Motion;
};
