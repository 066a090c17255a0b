#pragma once

#include <cmath>

namespace YarrimVidlay
{
// 4x4 float matrix, row-major (element 4*r + c is row r, column c), for
// row vectors: a point p is transformed as p*M, so the translation of an
// affine matrix lies in elements 12, 13 and 14.
class VidlayMATRIX
{
public:
    VidlayMATRIX() { setIdentity(); }

    explicit VidlayMATRIX(const float* values) { assign(values); }

    explicit VidlayMATRIX(const VidlayMATRIX* other)
        : VidlayMATRIX(other->m)
    {
    }

    void setIdentity()
    {
        for (int i = 0; i < 16; ++i)
            m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    }

    float* getComponents() { return m; }
    const float* getComponents() const { return m; }

    static VidlayMATRIX createScaling(float x, float y, float z)
    {
        VidlayMATRIX result;
        result.m[0] = x;
        result.m[5] = y;
        result.m[10] = z;
        return result;
    }

    // Yaw turns about X, pitch about Y, roll about Z; a point is turned by
    // roll first, then pitch, then yaw: Rz(roll)*Ry(pitch)*Rx(yaw).
    static VidlayMATRIX createFromRotationYawPitchRoll(float yaw, float pitch, float roll)
    {
        const float sy = std::sin(yaw), cy = std::cos(yaw);
        const float sp = std::sin(pitch), cp = std::cos(pitch);
        const float sr = std::sin(roll), cr = std::cos(roll);
        VidlayMATRIX result;
        result.m[0] = cp * cr;
        result.m[1] = cy * sr + sy * sp * cr;
        result.m[2] = sy * sr - cy * sp * cr;
        result.m[4] = -cp * sr;
        result.m[5] = cy * cr - sy * sp * sr;
        result.m[6] = sy * cr + cy * sp * sr;
        result.m[8] = sp;
        result.m[9] = -sy * cp;
        result.m[10] = cy * cp;
        return result;
    }

    VidlayMATRIX transpose() const
    {
        VidlayMATRIX result;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                result.m[4 * r + c] = m[4 * c + r];
        return result;
    }

    // this = B*A over all 16 elements: a row vector is transformed by B
    // first, then by the old value of this matrix. Every product reads the
    // old values only, so b may be this matrix itself.
    void multiplyInPlace4x4(const VidlayMATRIX& b)
    {
        float result[16];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                result[4 * r + c] = rowTimesColumn(b, r, c, 4);
        assign(result);
    }

    // Only the upper-left 3x3 becomes B*A; the other seven elements stay.
    void multiplyInPlace3x3(const VidlayMATRIX& b)
    {
        float result[16];
        combine3x3(b, result);
        assign(result);
    }

    // 3x3 product, and elements 3, 7, 11 = A(4r+3) + A(15)*B(4r+3);
    // row 3 keeps A's values.
    void multiplyInPlace4x3(const VidlayMATRIX& b)
    {
        float result[16];
        combine4x3(b, result);
        assign(result);
    }

    // 4x3 product, and row 3 = row 3 of B times A.
    void multiplyInPlace(const VidlayMATRIX& b)
    {
        float result[16];
        combine4x3(b, result);
        for (int c = 0; c < 4; ++c)
            result[12 + c] = rowTimesColumn(b, 3, c, 4);
        assign(result);
    }

    // The new-matrix forms: a copy of this matrix with the in-place form
    // of the same name run on it.
    VidlayMATRIX multiply4x4(const VidlayMATRIX& b) const { return product(b, &VidlayMATRIX::multiplyInPlace4x4); }
    VidlayMATRIX multiply3x3(const VidlayMATRIX& b) const { return product(b, &VidlayMATRIX::multiplyInPlace3x3); }
    VidlayMATRIX multiply4x3(const VidlayMATRIX& b) const { return product(b, &VidlayMATRIX::multiplyInPlace4x3); }
    VidlayMATRIX multiply(const VidlayMATRIX& b) const { return product(b, &VidlayMATRIX::multiplyInPlace); }

private:
    VidlayMATRIX product(const VidlayMATRIX& b, void (VidlayMATRIX::*inPlace)(const VidlayMATRIX&)) const
    {
        VidlayMATRIX result(this);
        (result.*inPlace)(b);
        return result;
    }

    // Sum over k < n of B(4r+k) * A(4k+c).
    float rowTimesColumn(const VidlayMATRIX& b, int r, int c, int n) const
    {
        float sum = 0.0f;
        for (int k = 0; k < n; ++k)
            sum += b.m[4 * r + k] * m[4 * k + c];
        return sum;
    }

    void combine3x3(const VidlayMATRIX& b, float* result) const
    {
        for (int i = 0; i < 16; ++i)
            result[i] = m[i];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                result[4 * r + c] = rowTimesColumn(b, r, c, 3);
    }

    void combine4x3(const VidlayMATRIX& b, float* result) const
    {
        combine3x3(b, result);
        for (int r = 0; r < 3; ++r)
            result[4 * r + 3] = m[4 * r + 3] + m[15] * b.m[4 * r + 3];
    }

    void assign(const float* values)
    {
        for (int i = 0; i < 16; ++i)
            m[i] = values[i];
    }

    float m[16];
};
}
