/*
 * Checks the three-component vector: operations that return a new vector, ones that return a
 * number, ones that change the vector in place, and exact comparison. The vector-valued results
 * are gathered in a table or compared one by one through a shared helper, which labels a mismatch
 * with the operation that caused it. Null arguments, zero divisors and component indices out of
 * range are expected to give 0 rather than fail.
 */
#include "vidlay/VidlayVECTOR3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using YarrimVidlay::VidlayVECTOR3;

namespace
{

// Compares within the few units in the last place that EXPECT_FLOAT_EQ allows, so rounded results
// such as 0.6f pass. It does not test equals, which is exact.
void expectVector(const VidlayVECTOR3& expected, const VidlayVECTOR3& actual, const std::string& label)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x) << label;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << label;
    EXPECT_FLOAT_EQ(expected.z, actual.z) << label;
}

struct VectorCase
{
    std::string name;
    VidlayVECTOR3 actual;
    VidlayVECTOR3 expected;
};

TEST(VidlayVECTOR3Test, ArithmeticResults)
{
    const VidlayVECTOR3 a(1, 2, 3);
    const VidlayVECTOR3 b(4, -5, 6);
    // Holds both zeros because they have different bit patterns: 6 / 0 and 8 / -0 must each give
    // 0, while 4 / 2 stays 2.
    const VidlayVECTOR3 divisor(2, 0.0f, -0.0f);
    const VidlayVECTOR3 dividend(4, 6, 8);
    const std::vector<VectorCase> cases = {
        {"add", a.add(&b), {5, -3, 9}},
        {"subtract", a.subtract(&b), {-3, 7, -3}},
        {"multiply", a.multiply(&b), {4, -10, 18}},
        {"divide", b.divide(&a), {4, -2.5f, 2}},
        {"scale", a.scale(-2), {-2, -4, -6}},
        {"invert", a.invert(), {-1, -2, -3}},
        {"cross", a.cross(&b), {27, 6, -13}},
        {"cross with null", a.cross(nullptr), {0, 0, 0}},
        {"divide through 0 is 0, either sign of zero", dividend.divideThrough0is0(&divisor), {2, 0, 0}},
    };
    for (const VectorCase& c : cases)
        expectVector(c.expected, c.actual, c.name);
    // The table was built from calls on a and b, so this shows that none of them wrote to a.
    expectVector({1, 2, 3}, a, "operands unchanged");
}

TEST(VidlayVECTOR3Test, ScalarResults)
{
    const VidlayVECTOR3 a(1, 2, 3);
    const VidlayVECTOR3 b(4, -5, 6);
    EXPECT_FLOAT_EQ(12.0f, a.dot(&b));
    EXPECT_EQ(0.0f, a.dot(nullptr));
    EXPECT_FLOAT_EQ(14.0f, a.lengthSquare());
    EXPECT_FLOAT_EQ(std::sqrt(14.0f), a.length());
    EXPECT_EQ(6.0f, b.getMax());
    // With negative components throughout, a maximum that started from 0 would wrongly give 0.
    EXPECT_EQ(-1.0f, VidlayVECTOR3(-3, -1, -2).getMax());
    EXPECT_EQ(1.0f, a.component(0));
    EXPECT_EQ(2.0f, a.component(1));
    EXPECT_EQ(3.0f, a.component(2));
    EXPECT_EQ(0.0f, a.component(3));
    EXPECT_EQ(0.0f, a.component(-1));
}

TEST(VidlayVECTOR3Test, InPlaceOperationsChangeThisVector)
{
    VidlayVECTOR3 v(1, 2, 3);
    const VidlayVECTOR3 step(1, 1, 1);
    v.increase(&step);
    expectVector({2, 3, 4}, v, "increase");
    v.decrease(&step);
    v.decrease(&step);
    expectVector({0, 1, 2}, v, "decrease");

    // The length is 5, so the components become 3 / 5 and 4 / 5.
    VidlayVECTOR3 n(3, 0, 4);
    n.normalize();
    expectVector({0.6f, 0, 0.8f}, n, "normalize");
}

TEST(VidlayVECTOR3Test, EqualsIsExact)
{
    const VidlayVECTOR3 a(0.1f, 0.2f, 0.3f);
    const VidlayVECTOR3 same(0.1f, 0.2f, 0.3f);
    const VidlayVECTOR3 lastBit(0.1f, 0.2f, std::nextafter(0.3f, 1.0f));
    EXPECT_TRUE(a.equals(&same));
    EXPECT_FALSE(a.equals(&lastBit));
}

}   // namespace
