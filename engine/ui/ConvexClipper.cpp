/*
 * Cuts triangles and convex outlines by trimming them against one polygon edge after another, the
 * output of one edge being the input of the next. Clip, Contains and Intersect first pass the
 * clipping polygon through CounterClockwise, because the inside test relies on that winding. Clip
 * sorts out the triangles that need no cutting and gathers the result in a new mesh.
 */
#include "engine/ui/ConvexClipper.h"

#include <cmath>

namespace eng {

namespace {

// Positive when p is left of the directed edge a->b (inside for a counter-clockwise polygon).
float Side(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1; in reverse order it returns -1.
float SignedArea(const std::vector<Vector2>& poly) {
    float area = 0.0f;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

// True when rebuilding the mesh triangle by triangle would give it back as it is: every vertex is
// used, and first used in the order it is stored.
bool RebuildKeepsEveryVertex(const UIMesh& mesh) {
    // next is the lowest vertex not yet seen. Indices 0 1 2 0 2 3 with four vertices raise it to 4
    // and pass; a list starting 0 2 fails at once, since 2 comes before 1 was used.
    uint32_t next = 0;
    for (uint32_t i : mesh.Indices) {
        if (i == next)
            ++next;
        else if (i > next)
            return false;
    }
    return next == mesh.Vertices.size();
}

// Tolerance for "on the edge": a vertex exactly on a mask edge must stay, not be cut to a sliver.
constexpr float kOnEdge = 1e-6f;

// One Sutherland-Hodgman step: copies the corners on the inner side of a->b and adds a new corner
// wherever the outline crosses that line. scale is the edge's length, which turns the cross
// product from Side into a distance, so the tolerance means the same for long and short edges. in
// and out must be different vectors, as out is emptied first.
template <class V, class Pos, class Mix>
void ClipAgainstEdge(const std::vector<V>& in, std::vector<V>& out, Vector2 a, Vector2 b, float scale, Pos pos,
                     Mix mix) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const V& cur = in[i];
        const V& next = in[(i + 1) % n];
        float dc = Side(a, b, pos(cur)) / scale;
        float dn = Side(a, b, pos(next)) / scale;
        bool curIn = dc >= -kOnEdge;
        bool nextIn = dn >= -kOnEdge;
        if (curIn)
            out.push_back(cur);
        if (curIn != nextIn) {
            // The share of the way from cur to next at which the distance reaches zero: dc = 3 and
            // dn = -1 give 0.75. One end passed the tolerance test and the other failed it, so the
            // two distances differ and the divisor is not zero.
            float t = dc / (dc - dn);
            out.push_back(mix(cur, next, t));
        }
    }
}

} // namespace

std::vector<Vector2> ConvexClipper::CounterClockwise(const std::vector<Vector2>& polygon) {
    if (polygon.size() < 3)
        return {};
    float area = SignedArea(polygon);
    if (std::fabs(area) < 1e-12f)
        return {};
    if (area > 0.0f)
        return polygon;
    return {polygon.rbegin(), polygon.rend()};
}

bool ConvexClipper::Contains(const std::vector<Vector2>& polygon, Vector2 p) {
    std::vector<Vector2> poly = CounterClockwise(polygon);
    if (poly.empty())
        return false;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % n];
        float len = (b - a).Magnitude();
        // The slack here is wider than kOnEdge, so a point up to 1e-4 outside an edge still counts
        // as on it.
        if (Side(a, b, p) / len < -1e-4f)
            return false;
    }
    return true;
}

std::vector<Vector2> ConvexClipper::Intersect(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip) {
    std::vector<Vector2> poly = CounterClockwise(clip);
    // A subject without area comes back empty here, which skips the loop and ends in the empty
    // result below.
    std::vector<Vector2> cur = CounterClockwise(subject), next;
    if (poly.empty())
        return {};
    for (size_t i = 0, n = poly.size(); i < n && cur.size() >= 3; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % n];
        ClipAgainstEdge(cur, next, a, b, (b - a).Magnitude(), [](const Vector2& v) { return v; },
                        [](const Vector2& p, const Vector2& q, float t) { return Vector2::LerpUnclamped(p, q, t); });
        cur.swap(next);
    }
    if (cur.size() < 3)
        return {};
    return cur;
}

void ConvexClipper::Clip(UIMesh& mesh, const std::vector<Vector2>& polygon) {
    std::vector<Vector2> poly = CounterClockwise(polygon);
    if (poly.empty()) {
        mesh.Clear();
        return;
    }
    size_t edgeCount = poly.size();
    std::vector<float> edgeLength(edgeCount);
    for (size_t e = 0; e < edgeCount; ++e)
        edgeLength[e] = (poly[(e + 1) % edgeCount] - poly[e]).Magnitude();

    // Classify every vertex once: a triangle whose corners are all inside every edge is kept as
    // it is (the common case), one wholly outside any single edge is dropped, the rest are cut.
    const std::vector<UIVertex>& verts = mesh.Vertices;
    // Bit e is set when the vertex lies outside edge e. If the masks of a triangle's corners share
    // a bit, the whole triangle is beyond that edge: 0011, 0010 and 0110 share 0010, so it is
    // dropped without cutting.
    std::vector<uint32_t> outsideMask(verts.size(), 0);
    std::vector<char> allInside(verts.size(), 1);
    // A mask has 32 bits, and shifting by more than 31 would be undefined. With more edges the
    // quick rejection is skipped, and outside triangles shrink to nothing in the cutting loop
    // instead.
    bool useMask = edgeCount <= 32;
    bool anyOutside = false;
    for (size_t v = 0; v < verts.size(); ++v) {
        for (size_t e = 0; e < edgeCount; ++e) {
            float d = Side(poly[e], poly[(e + 1) % edgeCount], verts[v].Position) / edgeLength[e];
            if (d < -kOnEdge) {
                allInside[v] = 0;
                anyOutside = true;
                if (useMask)
                    outsideMask[v] |= 1u << e;
            }
        }
    }
    // Wholly inside (liquid inside its glass, most frames): the mesh stays as it is.
    if (!anyOutside && RebuildKeepsEveryVertex(mesh))
        return;

    // verts refers into mesh, so the result is collected apart and replaces the mesh at the very
    // end.
    UIMesh out;
    out.Vertices.reserve(verts.size());
    out.Indices.reserve(mesh.Indices.size());
    // Maps an old vertex index to its new one, with UINT32_MAX for not copied yet, so uncut
    // triangles that shared a vertex go on sharing it.
    std::vector<uint32_t> remap(verts.size(), UINT32_MAX);
    auto keep = [&](uint32_t i) {
        if (remap[i] == UINT32_MAX)
            remap[i] = out.AddVertex(verts[i]);
        return remap[i];
    };
    bool perTriangle = mesh.TriangleTextures.size() == mesh.TriangleCount() && !mesh.TriangleTextures.empty();
    auto addTriangle = [&](uint32_t x, uint32_t y, uint32_t z, size_t source) {
        out.AddTriangle(x, y, z);
        if (perTriangle)
            out.TriangleTextures.push_back(mesh.TriangleTextures[source]);
    };
    std::vector<UIVertex> a, b;
    auto posOf = [](const UIVertex& v) { return v.Position; };
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        uint32_t i0 = mesh.Indices[t], i1 = mesh.Indices[t + 1], i2 = mesh.Indices[t + 2];
        if (allInside[i0] && allInside[i1] && allInside[i2]) {
            uint32_t k0 = keep(i0), k1 = keep(i1), k2 = keep(i2);
            addTriangle(k0, k1, k2, t / 3);
            continue;
        }
        if (useMask && (outsideMask[i0] & outsideMask[i1] & outsideMask[i2]) != 0)
            continue;
        a = {verts[i0], verts[i1], verts[i2]};
        // Cutting a triangle can add corners, so a and b swap roles after each edge; fewer than
        // three corners left means nothing remains.
        for (size_t e = 0; e < edgeCount && a.size() >= 3; ++e) {
            ClipAgainstEdge(a, b, poly[e], poly[(e + 1) % edgeCount], edgeLength[e], posOf, UIVertex::Lerp);
            a.swap(b);
        }
        if (a.size() < 3)
            continue;
        // The cut piece is convex, so a fan from its first corner covers it: five corners give
        // three triangles. Each triangle names the vertex after a[k] before that vertex is added;
        // the next step, or the AddVertex after the loop, supplies it, so these calls must stay in
        // this order.
        uint32_t first = out.AddVertex(a[0]);
        for (size_t k = 1; k + 1 < a.size(); ++k) {
            out.AddVertex(a[k]);
            addTriangle(first, first + static_cast<uint32_t>(k), first + static_cast<uint32_t>(k) + 1, t / 3);
        }
        out.AddVertex(a.back());
    }
    mesh = std::move(out);
}

void ConvexClipper::ClipToRect(UIMesh& mesh, const Rect& rect) {
    Clip(mesh, {{rect.XMin(), rect.YMin()}, {rect.XMax(), rect.YMin()}, {rect.XMax(), rect.YMax()},
                {rect.XMin(), rect.YMax()}});
}

} // namespace eng
