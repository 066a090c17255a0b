/*
 * Provides a 3D float vector for positions, directions and per-axis factors. Its operands come by
 * pointer: dot and cross treat null as a zero vector, while the other operations read through the
 * pointer and need a real one. Arithmetic mostly returns a new vector; increase, decrease and
 * normalize work in place.
 */
#pragma once

#include <cmath>

#include "vidlay/VidlayMATRIX.h"

namespace YarrimVidlay
{
class VidlayVECTOR3
{
public:
    VidlayVECTOR3()
        : x(0.0f)
        , y(0.0f)
        , z(0.0f)
    {
    }
    VidlayVECTOR3(float x, float y, float z)
        : x(x)
        , y(y)
        , z(z)
    {
    }
    explicit VidlayVECTOR3(const VidlayVECTOR3* v)
        : x(v->x)
        , y(v->y)
        , z(v->z)
    {
    }

    // x, y or z for 0, 1, 2; any other index gives 0.
    float component(int i) const
    {
        switch (i)
        {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                return 0.0f;
        }
    }

    VidlayVECTOR3 add(const VidlayVECTOR3* v) const { return VidlayVECTOR3(x + v->x, y + v->y, z + v->z); }
    VidlayVECTOR3 subtract(const VidlayVECTOR3* v) const { return VidlayVECTOR3(x - v->x, y - v->y, z - v->z); }
    VidlayVECTOR3 multiply(const VidlayVECTOR3* v) const { return VidlayVECTOR3(x * v->x, y * v->y, z * v->z); }
    // A zero divisor gives an infinity or NaN in that component; divideThrough0is0 gives 0 there
    // instead, so (6, 4, 1) by (2, 0, 4) becomes (3, 0, 0.25).
    VidlayVECTOR3 divide(const VidlayVECTOR3* v) const { return VidlayVECTOR3(x / v->x, y / v->y, z / v->z); }

    // Component-wise quotient with 0 wherever the divisor is +0 or -0.
    VidlayVECTOR3 divideThrough0is0(const VidlayVECTOR3* v) const
    {
        return VidlayVECTOR3(quotient0is0(x, v->x), quotient0is0(y, v->y), quotient0is0(z, v->z));
    }

    void increase(const VidlayVECTOR3* v)
    {
        x += v->x;
        y += v->y;
        z += v->z;
    }

    void decrease(const VidlayVECTOR3* v)
    {
        x -= v->x;
        y -= v->y;
        z -= v->z;
    }

    VidlayVECTOR3 scale(float s) const { return VidlayVECTOR3(x * s, y * s, z * s); }
    VidlayVECTOR3 invert() const { return VidlayVECTOR3(-x, -y, -z); }

    float dot(const VidlayVECTOR3* v) const { return v ? x * v->x + y * v->y + z * v->z : 0.0f; }

    // Order matters, as swapping the operands flips the sign: (1, 0, 0) cross (0, 1, 0) is (0, 0,
    // 1).
    VidlayVECTOR3 cross(const VidlayVECTOR3* v) const
    {
        if (!v)
            return VidlayVECTOR3();
        return VidlayVECTOR3(y * v->z - z * v->y, z * v->x - x * v->z, x * v->y - y * v->x);
    }

    // Compares signed values, not magnitudes: (-5, 2, 1) gives 2.
    float getMax() const
    {
        const float xy = x > y ? x : y;
        return xy > z ? xy : z;
    }

    float lengthSquare() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquare()); }

    void normalize()
    {
        // Must be non-zero, and is taken once before the components change: (3, 0, 4) has length 5
        // and becomes (0.6, 0, 0.8).
        const float l = length();
        x /= l;
        y /= l;
        z /= l;
    }

    bool equals(const VidlayVECTOR3* v) const { return x == v->x && y == v->y && z == v->z; }

    // The point (x, y, z, 1) times the matrix; column 3 is ignored.
    VidlayVECTOR3 transform(const VidlayMATRIX* matrix) const
    {
        const float* m = matrix->getComponents();
        return VidlayVECTOR3(x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
                             x * m[2] + y * m[6] + z * m[10] + m[14]);
    }

    // VidlayVertex asserts byte offsets that rest on these three floats being the whole object;
    // another field or a virtual method would break them.
    float x;
    float y;
    float z;

private:
    static float quotient0is0(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
};
}
