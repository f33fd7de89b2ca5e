#include "engine/ui/UICollector.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ConvexClipper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UIParts.h"

namespace eng {

void UICollector::Begin() {
    m_Items.clear();
    m_Pending.clear();
    m_Groups.clear();
    m_Clips.clear();
}

void UICollector::Collect(Scene& scene) {
    Begin();
    for (SceneObject* root : scene.RootObjects())
        Walk(*root, {});
    Finish();
}

void UICollector::Collect(SceneObject& root) {
    Begin();
    Walk(root, {});
    Finish();
}

int UICollector::AddClip(int parentClip, std::vector<Vector2> polygon) {
    if (parentClip >= 0)
        polygon = ConvexClipper::Intersect(polygon, m_Clips[parentClip]);
    else
        polygon = ConvexClipper::CounterClockwise(polygon);
    m_Clips.push_back(std::move(polygon));
    return static_cast<int>(m_Clips.size() - 1);
}

void UICollector::Walk(SceneObject& object, State state) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    if (object.PartBits() & UIPart::Walked)
        Visit(object, state);
    // Children are walked by index: the count is read each step, so nothing here changes the tree.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (SceneObject* child = object.GetChild(i))
            Walk(*child, state);
}

void UICollector::Visit(SceneObject& object, State& state) {
    // One pass over the components, told apart by their part bits: the first canvas, every
    // enabled group in order, the first enabled graphic, the first mask of each kind. A destroyed
    // component counts until the end of the frame, as GetComponent finds it.
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        const uint32_t bits = component->PartBits();
        if (!bits)
            continue;
        if ((bits & UIPart::Canvas) && !canvas)
            canvas = static_cast<Canvas*>(component);
        if ((bits & UIPart::Graphic) && !graphic && component->IsEnabled())
            graphic = static_cast<Graphic*>(component);
        if ((bits & UIPart::Mask) && !mask)
            mask = static_cast<Mask*>(component);
        if ((bits & UIPart::RectMask2D) && !rectMask)
            rectMask = static_cast<RectMask2D*>(component);
        if ((bits & UIPart::CanvasGroup) && component->IsEnabled()) {
            const auto* group = static_cast<CanvasGroup*>(component);
            if (group->IgnoreParentGroups) {
                state.Alpha = group->Alpha;
                state.Blocks = group->BlocksRaycasts;
            } else {
                state.Alpha *= group->Alpha;
                state.Blocks = state.Blocks && group->BlocksRaycasts;
            }
        }
    }
    if (canvas && canvas->IsEnabled()) {
        if (state.Group < 0 || canvas->OverrideSorting) {
            m_Groups.push_back({SortingLayers::Order(canvas->EffectiveSortingLayer()), canvas->EffectiveSortingOrder()});
            state.Group = static_cast<int>(m_Groups.size() - 1);
        }
        if (!state.Root)
            state.Root = canvas;
    }
    if (state.Group >= 0 && graphic) {
        // The mask's own graphic is clipped by the masks above it, not by itself.
        const SortGroup& g = m_Groups[state.Group];
        bool visible = !(mask && mask->IsMasking() && !mask->ShowMaskGraphic);
        m_Pending.push_back(
            {state.Group, {graphic, state.Root, g.Layer, g.Order, state.Alpha, state.Blocks, visible, state.Clip}});
    }
    if (mask && mask->IsMasking())
        state.Clip = AddClip(state.Clip, mask->WorldPolygon());
    if (rectMask && rectMask->IsEnabled())
        state.Clip = AddClip(state.Clip, rectMask->WorldPolygon());
}

void UICollector::Finish() {
    // Groups in (layer, order), ties in the order their canvases came in the tree.
    std::vector<int> order(m_Groups.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (m_Groups[a].Layer != m_Groups[b].Layer)
            return m_Groups[a].Layer < m_Groups[b].Layer;
        return m_Groups[a].Order < m_Groups[b].Order;
    });
    // Bucket the pending items by group, keeping tree order inside each.
    std::vector<std::vector<size_t>> byGroup(m_Groups.size());
    for (size_t i = 0; i < m_Pending.size(); ++i)
        byGroup[m_Pending[i].first].push_back(i);
    m_Items.reserve(m_Pending.size());
    for (int g : order)
        for (size_t i : byGroup[g])
            m_Items.push_back(m_Pending[i].second);
}

} // namespace eng
