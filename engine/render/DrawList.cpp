/*
 * Appends triangles to shared vertex and index arrays and groups them into commands, each covering
 * one continuous run of indices. CommandFor extends the last command or opens a new one, and the
 * Add methods then append indices and raise its count. The clip stack holds rects already
 * intersected with their parents, so its top alone is the clip in force.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"

namespace eng {

void DrawList::Clear() {
    Vertices.clear();
    Indices.clear();
    Commands.clear();
    m_Clips.clear();
}

void DrawList::PushClipRect(const Rect& rect) {
    // Whole pixels that the rect covers at least half of, as a scissor does.
    int x0 = static_cast<int>(std::lround(rect.XMin())), y0 = static_cast<int>(std::lround(rect.YMin()));
    // Edges are rounded, not the size, so rects sharing an edge meet exactly: 10.4 to 20.6 becomes
    // 10 to 21, 11 wide.
    int x1 = static_cast<int>(std::lround(rect.XMax())), y1 = static_cast<int>(std::lround(rect.YMax()));
    if (!m_Clips.empty()) {
        const ClipRect& c = m_Clips.back();
        x0 = std::max(x0, c.X);
        y0 = std::max(y0, c.Y);
        x1 = std::min(x1, c.X + c.Width);
        y1 = std::min(y1, c.Y + c.Height);
    }
    // Rects that do not overlap give a size of 0, not a negative one. The empty clip is still
    // pushed, which keeps pushes and pops paired and everything nested in it empty.
    m_Clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

void DrawList::PopClipRect() {
    ENG_ASSERT(!m_Clips.empty(), "PopClipRect() without a PushClipRect()");
    m_Clips.pop_back();
}

DrawCommand& DrawList::CommandFor(TextureId texture, BlendMode blend) {
    bool hasClip = !m_Clips.empty();
    ClipRect clip = hasClip ? m_Clips.back() : ClipRect{};
    if (!Commands.empty()) {
        DrawCommand& last = Commands.back();
        // Only the last command is compared: joining an earlier one would change the drawing order
        // and break its run of indices.
        if (last.Texture == texture && last.Blend == blend && last.HasClip == hasClip && (!hasClip || last.Clip == clip))
            return last;
    }
    DrawCommand cmd;
    cmd.Texture = texture;
    cmd.Blend = blend;
    cmd.HasClip = hasClip;
    cmd.Clip = clip;
    // The run starts at the present end of Indices, so this must happen before the new indices are
    // added.
    cmd.IndexOffset = static_cast<uint32_t>(Indices.size());
    Commands.push_back(cmd);
    return Commands.back();
}

void DrawList::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color, TextureId texture,
                       BlendMode blend) {
    // Leaving before CommandFor avoids a command without triangles.
    if (HasClip() && (CurrentClip().Width == 0 || CurrentClip().Height == 0))
        return;
    // The reference points into Commands, so no command may be added before its count is raised
    // below.
    DrawCommand& cmd = CommandFor(texture, blend);
    uint32_t base = static_cast<uint32_t>(Vertices.size());
    uint32_t rgba = DrawVertex::Pack(color);
    for (int i = 0; i < 4; ++i)
        Vertices.push_back({corners[i], uvs[i], rgba});
    // Two triangles share the diagonal from top-left to bottom-right; with base 8 they are 8, 9,
    // 10 and 10, 11, 8.
    Indices.insert(Indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    cmd.IndexCount += 6;
}

void DrawList::AddRect(const Rect& rect, Color color, TextureId texture, Vector2 uvMin, Vector2 uvMax,
                       BlendMode blend) {
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()}, {rect.XMax(), rect.YMin()}, {rect.XMax(), rect.YMax()},
                                {rect.XMin(), rect.YMax()}};
    const Vector2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    AddQuad(corners, uvs, color, texture, blend);
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, TextureId texture,
                            BlendMode blend) {
    if (indices.empty() || (HasClip() && (CurrentClip().Width == 0 || CurrentClip().Height == 0)))
        return;
    ENG_ASSERT(indices.size() % 3 == 0, "AddTriangles() needs three indices per triangle");
    DrawCommand& cmd = CommandFor(texture, blend);
    uint32_t base = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices) {
        ENG_ASSERT(i < vertices.size(), "AddTriangles() index past the vertices");
        // Shifts the caller's index past the vertices already in the list.
        Indices.push_back(base + i);
    }
    cmd.IndexCount += static_cast<uint32_t>(indices.size());
}

} // namespace eng
