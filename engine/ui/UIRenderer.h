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
    // The last cut of one draw item's mesh by its masks. Cutting is a function of the placed mesh
    // and the clip polygon alone, so a still screen (liquid cut to its glass) reuses the cut.
    struct ClipMemo {
        UIMesh In;
        std::vector<Vector2> Polygon;
        UIMesh Out;
    };
    void Emit(DrawList& out);
    // Cuts m_Mesh by `polygon`, or takes the memo of draw item `index` when nothing changed.
    void ClipMesh(size_t index, const std::vector<Vector2>& polygon);

    UICollector m_Collector;
    UIMesh m_Mesh;
    std::vector<DrawVertex> m_Vertices;
    std::vector<ClipMemo> m_ClipMemos;  // by draw item
};

} // namespace eng
