#pragma once
// One walk of the scene's UI in draw order, shared by the renderer and the ray casts: every
// active graphic under a canvas with what reaches it from above (canvas-group alpha and ray-cast
// blocking, the clip of the masks around it). Rebuilt on each call; owns only its buffers.
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace eng {

class Canvas;
class Graphic;
class Scene;
class SceneObject;

struct UIDrawItem {
    Graphic* Target = nullptr;
    // The root canvas whose camera shows it.
    Canvas* Root = nullptr;
    int SortingLayer = 0;  // the layer's place in SortingLayers
    int SortingOrder = 0;
    float GroupAlpha = 1.0f;
    bool BlocksRaycasts = true;
    // False for a mask's graphic that is not shown: it clips and catches touches, but draws nothing.
    bool Visible = true;
    // Into UICollector::Clips(); -1 when nothing clips it.
    int Clip = -1;
};

class UICollector {
public:
    // Walks the scene's roots in order; items come out sorted by (sorting layer, sort order,
    // place in the tree), ties kept in tree order.
    void Collect(Scene& scene);
    // The same for one subtree only (tests, tools).
    void Collect(SceneObject& root);

    const std::vector<UIDrawItem>& Items() const { return m_Items; }
    // Convex clip polygons in world space (nested masks already intersected).
    const std::vector<std::vector<Vector2>>& Clips() const { return m_Clips; }

private:
    struct State {
        int Group = -1;
        Canvas* Root = nullptr;
        float Alpha = 1.0f;
        bool Blocks = true;
        int Clip = -1;
    };
    struct SortGroup {
        int Layer = 0;
        int Order = 0;
    };
    void Begin();
    void Walk(SceneObject& object, State state);
    // What the object's own UI parts add: its item, and the state its children inherit.
    void Visit(SceneObject& object, State& state);
    void Finish();
    int AddClip(int parentClip, std::vector<Vector2> polygon);

    std::vector<UIDrawItem> m_Items;
    std::vector<std::pair<int, UIDrawItem>> m_Pending;  // (group, item) in tree order
    std::vector<SortGroup> m_Groups;
    std::vector<std::vector<Vector2>> m_Clips;
};

} // namespace eng
