/*
 * Checks the two-component vector's arithmetic, its transform by a matrix and its exact comparison
 * against results worked out by hand, with no state shared between the tests.
 */
#include "vidlay/VidlayVECTOR2.h"

#include <gtest/gtest.h>

#include <cmath>

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR2;

namespace
{

TEST(VidlayVECTOR2Test, TransformTakesTheTranslationFromRowTwo)
{
    VidlayMATRIX m;
    // Components 8 and 9 act as the translation, so (1, 1) moves to (1 + 5, 1 + 7) = (6, 8). The
    // 100 and 200 in components 12 and 13 must not show in the result.
    m.getComponents()[8] = 5;
    m.getComponents()[9] = 7;
    m.getComponents()[12] = 100;
    m.getComponents()[13] = 200;
    const VidlayVECTOR2 moved = VidlayVECTOR2(1, 1).transform(&m);
    EXPECT_EQ(6.0f, moved.x);
    EXPECT_EQ(8.0f, moved.y);

    // A quarter turn: x = 2 * 0 + 3 * -1 = -3 and y = 2 * 1 + 3 * 0 = 2. Reading rows as columns
    // would flip both signs.
    VidlayMATRIX turn;
    turn.getComponents()[0] = 0;
    turn.getComponents()[1] = 1;
    turn.getComponents()[4] = -1;
    turn.getComponents()[5] = 0;
    const VidlayVECTOR2 turned = VidlayVECTOR2(2, 3).transform(&turn);
    EXPECT_EQ(-3.0f, turned.x);
    EXPECT_EQ(2.0f, turned.y);
}

TEST(VidlayVECTOR2Test, ArithmeticAndNullArguments)
{
    const VidlayVECTOR2 a(3, 4);
    const VidlayVECTOR2 b(1, -2);
    EXPECT_EQ(0.0f, a.dot(nullptr));
    EXPECT_EQ(0.0f, a.cross(nullptr));
    EXPECT_EQ(-5.0f, a.dot(&b));
    // The cross product is a single number here: 3 * -2 - 4 * 1 = -10.
    EXPECT_EQ(-10.0f, a.cross(&b));
    EXPECT_EQ(25.0f, a.lengthSquare());
    EXPECT_EQ(5.0f, a.length());

    const VidlayVECTOR2 sum = a.add(&b);
    const VidlayVECTOR2 difference = a.subtract(&b);
    const VidlayVECTOR2 scaled = a.scale(2);
    const VidlayVECTOR2 inverted = a.invert();
    EXPECT_EQ(4.0f, sum.x);
    EXPECT_EQ(2.0f, sum.y);
    EXPECT_EQ(2.0f, difference.x);
    EXPECT_EQ(6.0f, difference.y);
    EXPECT_EQ(6.0f, scaled.x);
    EXPECT_EQ(8.0f, scaled.y);
    EXPECT_EQ(-3.0f, inverted.x);
    EXPECT_EQ(-4.0f, inverted.y);

    VidlayVECTOR2 v(a);
    v.increase(&b);
    v.decrease(&b);
    v.decrease(&b);
    EXPECT_EQ(2.0f, v.x);
    EXPECT_EQ(6.0f, v.y);
    v.normalize();
    EXPECT_FLOAT_EQ(1.0f, v.length());
}

TEST(VidlayVECTOR2Test, EqualsIsExact)
{
    const VidlayVECTOR2 a(0.1f, 0.2f);
    const VidlayVECTOR2 same(0.1f, 0.2f);
    // One representable step below 0.2f, the smallest difference that a comparison with a
    // tolerance would miss.
    const VidlayVECTOR2 lastBit(0.1f, std::nextafter(0.2f, 0.0f));
    EXPECT_TRUE(a.equals(&same));
    EXPECT_FALSE(a.equals(&lastBit));
}

}   // namespace
