/*
 * Provides a 2D float vector whose operations take their operand by pointer. Some return a new
 * vector, while increase, decrease and normalize change the object in place. dot and cross accept
 * null and give 0; the other pointer operations read through the pointer, so it must not be null.
 */
#pragma once

#include <cmath>

#include "vidlay/VidlayMATRIX.h"

namespace YarrimVidlay
{
class VidlayVECTOR2
{
public:
    VidlayVECTOR2()
        : x(0.0f)
        , y(0.0f)
    {
    }
    VidlayVECTOR2(float x, float y)
        : x(x)
        , y(y)
    {
    }
    explicit VidlayVECTOR2(const VidlayVECTOR2* v)
        : x(v->x)
        , y(v->y)
    {
    }

    VidlayVECTOR2 add(const VidlayVECTOR2* v) const { return VidlayVECTOR2(x + v->x, y + v->y); }
    VidlayVECTOR2 subtract(const VidlayVECTOR2* v) const { return VidlayVECTOR2(x - v->x, y - v->y); }

    void increase(const VidlayVECTOR2* v)
    {
        x += v->x;
        y += v->y;
    }

    void decrease(const VidlayVECTOR2* v)
    {
        x -= v->x;
        y -= v->y;
    }

    VidlayVECTOR2 scale(float s) const { return VidlayVECTOR2(x * s, y * s); }
    VidlayVECTOR2 invert() const { return VidlayVECTOR2(-x, -y); }

    float dot(const VidlayVECTOR2* v) const { return v ? x * v->x + y * v->y : 0.0f; }

    // The z component of the 3D cross product.
    float cross(const VidlayVECTOR2* v) const { return v ? x * v->y - y * v->x : 0.0f; }

    float lengthSquare() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquare()); }

    void normalize()
    {
        // Needs a non-zero length. It is read before x changes, so both divisions use the same
        // value: (3, 4) has length 5 and becomes (0.6, 0.8).
        const float l = length();
        x /= l;
        y /= l;
    }

    // Exact comparison without tolerance, so results that differ by rounding are unequal.
    bool equals(const VidlayVECTOR2* v) const { return x == v->x && y == v->y; }

    // The translation of a 2D transform lies in row 2 (elements 8 and 9).
    VidlayVECTOR2 transform(const VidlayMATRIX* matrix) const
    {
        const float* m = matrix->getComponents();
        return VidlayVECTOR2(x * m[0] + y * m[4] + m[8], x * m[1] + y * m[5] + m[9]);
    }

    float x;
    float y;
};
}
