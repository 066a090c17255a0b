/*
 * Compares matrices and vectors component by component within an absolute tolerance; a mismatch is
 * reported without ending the test, so the remaining components are still checked, and a tolerance
 * of 0 demands equal values.
 */
#pragma once

#include <gtest/gtest.h>

#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

// Compares all 16 elements, naming each one that differs.
inline void expectMatrixNear(const float (&expected)[16], const YarrimVidlay::VidlayMATRIX& actual, float tolerance)
{
    const float* m = actual.getComponents();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected[i], m[i], tolerance) << "element " << i;
}

inline void expectVectorNear(const YarrimVidlay::VidlayVECTOR3& expected, const YarrimVidlay::VidlayVECTOR3& actual,
                             float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}
