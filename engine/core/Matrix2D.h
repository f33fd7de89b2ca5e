#pragma once
// A 2D affine transform (rotation about z, scale, translation) as a 2x3 matrix:
//   | a c tx |
//   | b d ty |
// UI trees compose these from parent to child to find world corners and to clip rotated masks.
#include <cmath>

#include "engine/core/Vector2.h"

namespace eng {

struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix2D Identity() { return {}; }
    static Matrix2D Translate(Vector2 t) { Matrix2D m; m.tx = t.x; m.ty = t.y; return m; }
    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Matrix2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,
                a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 TransformPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse; identity when the matrix is singular (a zero scale).
    Matrix2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return Identity();
        float inv = 1.0f / det;
        Matrix2D m{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        return m;
    }
};

} // namespace eng
