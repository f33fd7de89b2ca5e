/*
 * Stores a rectangle as corner plus size and derives the far edges, centre and overlap tests from
 * that. The tests use strict comparisons on the far side, so neighbouring rectangles that share an
 * edge don't count as overlapping.
 */
#pragma once
// An axis-aligned rectangle: x, y of its minimum corner, width and height (y grows upwards).
#include <algorithm>

#include "engine/core/Vector2.h"

namespace eng {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Takes edges rather than a size; the maximum must not be below the minimum, or the size comes
    // out negative.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges are inside on the minimum side and outside on the maximum side.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // A zero-width rectangle strictly inside another passes this test, though Intersection returns
    // an empty one for the pair.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    static Rect Intersection(const Rect& a, const Rect& b) {
        float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // Spans 0 to 4 and 3 to 9 meet in 3 to 4; if either axis has no positive extent, the
        // result is all zeros.
        return x1 > x0 && y1 > y0 ? MinMax(x0, y0, x1, y1) : Rect{};
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace eng
