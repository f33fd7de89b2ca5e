/*
 * Appends vertices and triangles for a picture to the caller's mesh. Simple and Sliced lay down
 * rect quads, while Filled cuts a bar with AddPart or works out a centre, a start angle and a
 * sweep for RadialFan. Bars and fans take their uvs through VertexAt from a point's place in the
 * whole rect, so a partial fill crops the picture instead of squeezing it. Angles are in degrees,
 * counter-clockwise from the right. Nothing is kept between calls.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

UIVertex VertexAt(const Rect& rect, const UVRect& uv, Vector2 p, Color tint) {
    // A rect without width or height maps to 0 on that axis instead of dividing by zero.
    Vector2 t{rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f, rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f};
    return {p, tint, uv.At(t)};
}

// The part of the rect as one quad, its uvs taken from where it lies in the whole rect.
void AddPart(UIMesh& mesh, const Rect& rect, const UVRect& uv, const Rect& part, Color tint) {
    mesh.AddQuad(VertexAt(rect, uv, {part.XMin(), part.YMin()}, tint), VertexAt(rect, uv, {part.XMin(), part.YMax()}, tint),
                 VertexAt(rect, uv, {part.XMax(), part.YMax()}, tint), VertexAt(rect, uv, {part.XMax(), part.YMin()}, tint));
}

// Where the ray from `c` at `degrees` leaves the rect (c lies inside or on its edge).
Vector2 RayToEdge(const Rect& rect, Vector2 c, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float dx = std::cos(r), dy = std::sin(r);
    // In floats the cosine of 90 degrees comes out as a tiny number, not 0. For a centre on the
    // left edge a tiny negative dx would give t = 0 against that same edge, and the ray would end
    // where it starts.
    if (std::fabs(dx) < 1e-7f) dx = 0;
    if (std::fabs(dy) < 1e-7f) dy = 0;
    // The nearest side the ray heads for wins. From the centre of a 100 x 50 rect at 0 degrees
    // only XMax counts, so t is 50.
    float t = 1e30f;
    if (dx > 0) t = std::min(t, (rect.XMax() - c.x) / dx);
    if (dx < 0) t = std::min(t, (rect.XMin() - c.x) / dx);
    if (dy > 0) t = std::min(t, (rect.YMax() - c.y) / dy);
    if (dy < 0) t = std::min(t, (rect.YMin() - c.y) / dy);
    if (t > 1e29f)
        t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

// Angle of p seen from c, in degrees, in [0, 360).
float AngleOf(Vector2 c, Vector2 p) {
    float a = std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg;
    // atan2 answers in -180..180, so the lower half is moved up: -90 becomes 270.
    return a < 0 ? a + 360.0f : a;
}

// `sweep` is the size of the turn in degrees and `clockwise` its direction; the centre may lie
// inside the rect or on its edge.
void RadialFan(UIMesh& mesh, const Rect& rect, const UVRect& uv, Vector2 center, float start, float sweep,
               bool clockwise, Color tint) {
    // Boundary points from the start ray to the end ray, with every rect corner the sweep
    // passes; a fan from the centre over them covers exactly the swept part of the rect.
    float dir = clockwise ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> points;  // (progress in degrees along the sweep, point)
    points.push_back({0.0f, RayToEdge(rect, center, start)});
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()}, {rect.XMax(), rect.YMin()},
                                {rect.XMax(), rect.YMax()}, {rect.XMin(), rect.YMax()}};
    for (Vector2 corner : corners) {
        // In a 90-degree fill one corner is the centre itself. It has no angle, and atan2 would
        // report 0 for it as if it lay to the right.
        if ((corner - center).SqrMagnitude() < 1e-10f)
            continue;
        // Distance from the start ray in the direction of the turn. Clockwise from 270, a corner
        // at 225 is 45 degrees along, and one at 315 is 315 along.
        float progress = Mathf::Repeat((AngleOf(center, corner) - start) * dir, 360.0f);
        // Corners on the first or last ray are left out, since the ray's own end point already
        // stands there and would only add an empty triangle.
        if (progress > 1e-4f && progress < sweep - 1e-4f)
            points.push_back({progress, corner});
    }
    points.push_back({sweep, RayToEdge(rect, center, start + dir * sweep)});
    // The corners come in a fixed order, not in sweep order. Only the points between the two ray
    // ends are sorted; with no corner passed the range is empty.
    std::sort(points.begin() + 1, points.end() - 1, [](const auto& a, const auto& b) { return a.first < b.first; });

    // All triangles share the centre vertex, and each new boundary vertex closes one with the
    // vertex before it.
    uint32_t c = mesh.AddVertex(VertexAt(rect, uv, center, tint));
    uint32_t prev = mesh.AddVertex(VertexAt(rect, uv, points[0].second, tint));
    for (size_t i = 1; i < points.size(); ++i) {
        uint32_t cur = mesh.AddVertex(VertexAt(rect, uv, points[i].second, tint));
        // Keep every triangle counter-clockwise whichever way the fill turns.
        if (clockwise)
            mesh.AddTriangle(c, cur, prev);
        else
            mesh.AddTriangle(c, prev, cur);
        prev = cur;
    }
}

} // namespace

void ImageMesh::Simple(UIMesh& mesh, const Rect& rect, const UVRect& uv, Color tint) {
    mesh.AddRectQuad(rect.Min(), rect.Max(), uv.Min, uv.Max, tint);
}

void ImageMesh::Sliced(UIMesh& mesh, const Rect& rect, const UVRect& uv, Vector2 spritePixels, SliceBorder border,
                       float unitsPerPixel, bool fillCenter, Color tint) {
    // Without borders one quad is enough. A sprite size of zero must stop here, as the uvs below
    // divide by it.
    if (border.IsZero() || spritePixels.x <= 0 || spritePixels.y <= 0) {
        Simple(mesh, rect, uv, tint);
        return;
    }
    // Border widths in rect units, shrunk together when the rect is too small for both.
    float left = border.Left * unitsPerPixel, right = border.Right * unitsPerPixel;
    float bottom = border.Bottom * unitsPerPixel, top = border.Top * unitsPerPixel;
    float w = std::fabs(rect.width), h = std::fabs(rect.height);
    if (left + right > w && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5. The middle
        // strip is then empty and gets skipped below.
        float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0) {
        float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // The uvs use the unshrunk border, so a shrunken corner still shows its whole piece of the
    // sprite. A left border of 16 in a 64-pixel sprite ends at 0.25.
    float us[4] = {0, border.Left / spritePixels.x, 1 - border.Right / spritePixels.x, 1};
    float vs[4] = {0, border.Bottom / spritePixels.y, 1 - border.Top / spritePixels.y, 1};
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            if (!fillCenter && ix == 1 && iy == 1)
                continue;
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0)
                continue;  // a collapsed strip has no area to draw
            mesh.AddRectQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, uv.At({us[ix], vs[iy]}),
                             uv.At({us[ix + 1], vs[iy + 1]}), tint);
        }
    }
}

void ImageMesh::Filled(UIMesh& mesh, const Rect& rect, const UVRect& uv, FillMethod method, int origin, float amount,
                       bool clockwise, Color tint) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f)
        return;
    switch (method) {
    case FillMethod::Horizontal: {
        Rect part = rect;
        part.width = rect.width * amount;
        // Any origin other than Right grows from the left. From the right, a 200-wide rect at 0.25
        // gets a 50-wide bar that starts at XMax - 50.
        if (origin == static_cast<int>(OriginHorizontal::Right))
            part.x = rect.XMax() - part.width;
        AddPart(mesh, rect, uv, part, tint);
        return;
    }
    case FillMethod::Vertical: {
        Rect part = rect;
        part.height = rect.height * amount;
        if (origin == static_cast<int>(OriginVertical::Top))
            part.y = rect.YMax() - part.height;
        AddPart(mesh, rect, uv, part, tint);
        return;
    }
    default:
        break;
    }
    // Only radial methods get this far. A full one covers the whole rect, so one quad replaces the
    // fan.
    if (amount >= 1.0f) {
        AddPart(mesh, rect, uv, rect, tint);
        return;
    }
    Vector2 center;
    float start = 0, total = 360;
    float dir = clockwise ? -1.0f : 1.0f;
    if (method == FillMethod::Radial360) {
        center = rect.Center();
        static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
        start = kStart[std::clamp(origin, 0, 3)];
    } else if (method == FillMethod::Radial180) {
        total = 180;
        // The middle of the origin edge and the direction into the rect from it.
        const Vector2 mids[4] = {{rect.Center().x, rect.YMin()}, {rect.XMin(), rect.Center().y},
                                 {rect.Center().x, rect.YMax()}, {rect.XMax(), rect.Center().y}};
        static constexpr float kInward[4] = {90, 0, 270, 180};
        int o = std::clamp(origin, 0, 3);
        center = mids[o];
        // The start ray lies along the origin edge. From the bottom, clockwise starts at 90 + 90 =
        // 180 and sweeps over the top to 0; counter-clockwise starts at 0 and ends at 180.
        start = kInward[o] - dir * 90.0f;
    } else {
        total = 90;
        const Vector2 corners[4] = {{rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()},
                                    {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.YMin()}};
        static constexpr float kDiagonal[4] = {45, 315, 225, 135};
        int o = std::clamp(origin, 0, 3);
        center = corners[o];
        // kDiagonal points from the corner into the rect, and half the 90 degrees back from it is
        // the first edge. Clockwise from the bottom left runs from 90 down to 0.
        start = kDiagonal[o] - dir * 45.0f;
    }
    RadialFan(mesh, rect, uv, center, start, total * amount, clockwise, tint);
}

Rect ImageMesh::PreserveAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = rect.width / rect.height;
    Rect r = rect;
    if (spriteRatio > rectRatio) {
        // The picture is wider than the rect, so the width stays and the height shrinks. A 200 x
        // 100 sprite in a 100 x 100 rect gets height 50, and a pivot of 0.5 moves it up by 25.
        float h = rect.width / spriteRatio;
        r.y += (rect.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = rect.height * spriteRatio;
        r.x += (rect.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

} // namespace eng
