#pragma once
// Turns the scene's UI into the frame's draw list: every active graphic of every canvas in draw
// order, placed in world space, tinted by its canvas groups, clipped by its masks on the CPU and
// converted to screen pixels. The UI never draws itself; a backend draws the list. Owned by the
// frame's draw hook (or a test); it keeps its buffers between frames.
#include "engine/render/DrawList.h"
#include "engine/ui/UICollector.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Scene;

class UIRenderer {
public:
    // Appends the scene's UI to `out` (which the caller clears).
    void Build(Scene& scene, DrawList& out);
    void Build(SceneObject& root, DrawList& out);

    // What the last Build drew, in order (tests).
    const UICollector& Collected() const { return m_Collector; }

private:
    void Emit(DrawList& out);

    UICollector m_Collector;
    UIMesh m_Mesh;
    std::vector<DrawVertex> m_Vertices;
};

} // namespace eng
