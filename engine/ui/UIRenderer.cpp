/*
 * Turns the collected UI into textured triangles in draw order. Build collects the items; Emit
 * then refreshes the root canvases and, for each visible item, builds the mesh, moves it to world
 * space, clips it there, maps it to screen pixels and appends it to the draw list. m_Mesh and
 * m_Vertices are scratch buffers reused from item to item, while m_ClipMemos lasts between calls
 * so that an unchanged mesh is not clipped again.
 */
#include "engine/ui/UIRenderer.h"

#include <cstring>

#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ConvexClipper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Compares with the previous item only, so a root that comes back after another one is refreshed
// again.
void RefreshRootCanvases(const UICollector& collector) {
    Canvas* last = nullptr;
    for (const UIDrawItem& item : collector.Items())
        if (item.Root != last) {
            last = item.Root;
            last->RefreshLayout();
        }
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty test keeps memcmp away from null data. Equal values with different bytes, such as
    // 0.0 and -0.0, only cost a fresh clip.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameMesh(const UIMesh& a, const UIMesh& b) {
    return SameBytes(a.Vertices, b.Vertices) && SameBytes(a.Indices, b.Indices) &&
           SameBytes(a.TriangleTextures, b.TriangleTextures);
}

} // namespace

void UIRenderer::ClipMesh(size_t index, const std::vector<Vector2>& polygon) {
    if (m_ClipMemos.size() <= index)
        m_ClipMemos.resize(index + 1);
    ClipMemo& memo = m_ClipMemos[index];
    // The slot is a place in the draw list, which another graphic may hold by now, so the contents
    // decide. A new memo cannot match: its mesh is empty, and Emit passes only meshes with
    // indices.
    if (SameBytes(memo.Polygon, polygon) && SameMesh(memo.In, m_Mesh)) {
        m_Mesh = memo.Out;
        return;
    }
    // Copied before the call, since Clip edits m_Mesh in place.
    memo.In = m_Mesh;
    memo.Polygon = polygon;
    ConvexClipper::Clip(m_Mesh, polygon);
    memo.Out = m_Mesh;
}

void UIRenderer::Build(Scene& scene, DrawList& out) {
    m_Collector.Collect(scene);
    Emit(out);
}

void UIRenderer::Build(SceneObject& root, DrawList& out) {
    m_Collector.Collect(root);
    Emit(out);
}

void UIRenderer::Emit(DrawList& out) {
    RefreshRootCanvases(m_Collector);
    float screenHeight = Camera::ScreenSize().y;
    const auto& clips = m_Collector.Clips();
    // Items come grouped by their root canvas: its screen mapping is taken once a group.
    const Canvas* mappedRoot = nullptr;
    Canvas::ScreenMapping toScreen;
    for (const UIDrawItem& item : m_Collector.Items()) {
        if (!item.Visible)
            continue;
        Graphic& graphic = *item.Target;
        float alpha = item.GroupAlpha;
        const auto& material = graphic.GetMaterial();
        Color tint{1, 1, 1, alpha};
        if (material)
            tint = tint * material->Tint;
        if (tint.a <= 0.0f || graphic.GetColor().a <= 0.0f)
            continue;  // nothing to see; ray casts still find it through the collector
        RectTransform* rt = graphic.GetRectTransform();
        if (!rt)
            continue;
        graphic.BuildMesh(m_Mesh);
        if (m_Mesh.Indices.empty())
            continue;
        m_Mesh.Transform(rt->LocalToWorldMatrix());
        if (item.Clip >= 0)
            ClipMesh(static_cast<size_t>(&item - m_Collector.Items().data()), clips[item.Clip]);
        // The clip polygon may have cut everything away.
        if (m_Mesh.Indices.empty())
            continue;

        if (item.Root != mappedRoot) {
            mappedRoot = item.Root;
            toScreen = mappedRoot->WorldToScreenMapping();
        }
        m_Vertices.resize(m_Mesh.Vertices.size());
        for (size_t i = 0; i < m_Mesh.Vertices.size(); ++i) {
            const UIVertex& v = m_Mesh.Vertices[i];
            const Vector2 screen = toScreen.Apply(v.Position);
            // The draw list's y runs down from the top: with a height of 1080, a y of 1000 becomes
            // 80.
            m_Vertices[i] = {{screen.x, screenHeight - screen.y}, v.UV, DrawVertex::Pack(v.Tint * tint)};
        }
        TextureId texture = graphic.MainTexture();
        BlendMode blend = graphic.Blend();
        // Without one texture per triangle the whole mesh goes in as one call on the graphic's own
        // texture.
        if (m_Mesh.TriangleTextures.size() != m_Mesh.TriangleCount()) {
            out.AddTriangles(m_Vertices, m_Mesh.Indices, texture, blend);
            continue;
        }
        // Runs of triangles on the same texture go in as one call each.
        size_t start = 0, count = m_Mesh.TriangleCount();
        while (start < count) {
            size_t end = start + 1;
            while (end < count && m_Mesh.TriangleTextures[end] == m_Mesh.TriangleTextures[start])
                ++end;
            // Triangles on textures A, A, B give two calls, with index positions 0 to 5 and then 6
            // to 8. Only the index list is cut: the values still point into the whole of
            // m_Vertices.
            out.AddTriangles(m_Vertices, std::span<const uint32_t>(m_Mesh.Indices).subspan(start * 3, (end - start) * 3),
                             m_Mesh.TriangleTextures[start], blend);
            start = end;
        }
    }
}

} // namespace eng
