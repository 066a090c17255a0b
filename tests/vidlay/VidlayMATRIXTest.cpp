/*
 * Pins down the conventions of the 4x4 matrix: 16 floats stored row by row, points treated as row
 * vectors, the translation in elements 12 to 14, and products in which the argument is applied
 * before this matrix. The early tests move points through matrices and compare the results. The
 * later ones compare elements with reference products written out in plain loops, for the in-place
 * and the new-matrix form of each product. Those loops work on vectors copied from the matrices,
 * so they share no arithmetic with the code under test.
 */
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace
{

const float halfPi = 1.57079632679f;

// Starts from the identity that the default constructor gives and fills row 3, which is added to a
// row vector after the upper 3x3 has acted on it.
VidlayMATRIX translation(float x, float y, float z)
{
    VidlayMATRIX m;
    m.getComponents()[12] = x;
    m.getComponents()[13] = y;
    m.getComponents()[14] = z;
    return m;
}

// A turn about Z by a quarter, then a move: row 0 does not start with 1.
VidlayMATRIX quarterTurnZThenMove(float x, float y, float z)
{
    // The third argument is the roll, the turn about Z. A quarter turn makes element 0 about 0 and
    // sends (1,0,0) to (0,1,0).
    VidlayMATRIX m = VidlayMATRIX::createFromRotationYawPitchRoll(0, 0, halfPi);
    m.getComponents()[12] = x;
    m.getComponents()[13] = y;
    m.getComponents()[14] = z;
    return m;
}

// Sines and cosines of a rounded quarter turn are not exact, hence the tolerance; the label tells
// which table row failed.
void expectPoint(const VidlayVECTOR3& expected, const VidlayVECTOR3& actual, const std::string& label)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f) << label;
    EXPECT_NEAR(expected.y, actual.y, 1e-5f) << label;
    EXPECT_NEAR(expected.z, actual.z, 1e-5f) << label;
}

void expectMatrix(const VidlayMATRIX& expected, const VidlayMATRIX& actual, const std::string& label)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected.getComponents()[i], actual.getComponents()[i], 1e-5f) << label << ", element " << i;
}

struct TransformCase
{
    std::string name;
    std::function<VidlayMATRIX()> make;
    VidlayVECTOR3 point;
    VidlayVECTOR3 expected;
};

TEST(VidlayMATRIXTest, TransformsPointsAsRowVectors)
{
    // Order shows in the expected points. For roll before yaw, (1,0,0) rolls to (0,1,0) and then
    // yaws to (0,0,1); yaw first would leave it on the X axis and end at (0,1,0). For translation
    // times scaling, (1,1,1) is doubled to (2,2,2) and then moved to (3,2,2); moving first would
    // give (4,2,2).
    const std::vector<TransformCase> cases = {
        {"identity", [] { return VidlayMATRIX(); }, {1, 2, 3}, {1, 2, 3}},
        {"yaw turns about X",
         [] { return VidlayMATRIX::createFromRotationYawPitchRoll(halfPi, 0, 0); },
         {0, 1, 0},
         {0, 0, 1}},
        {"pitch turns about Y",
         [] { return VidlayMATRIX::createFromRotationYawPitchRoll(0, halfPi, 0); },
         {1, 0, 0},
         {0, 0, -1}},
        {"roll turns about Z",
         [] { return VidlayMATRIX::createFromRotationYawPitchRoll(0, 0, halfPi); },
         {1, 0, 0},
         {0, 1, 0}},
        {"roll comes before yaw",
         [] { return VidlayMATRIX::createFromRotationYawPitchRoll(halfPi, 0, halfPi); },
         {1, 0, 0},
         {0, 0, 1}},
        {"scaling", [] { return VidlayMATRIX::createScaling(2, 3, 4); }, {1, 1, 1}, {2, 3, 4}},
        {"multiply4x4 applies the argument first",
         [] { return translation(1, 0, 0).multiply4x4(VidlayMATRIX::createScaling(2, 2, 2)); },
         {1, 1, 1},
         {3, 2, 2}},
        {"multiply equals multiply4x4 for affine matrices",
         [] { return translation(1, 0, 0).multiply(VidlayMATRIX::createScaling(2, 2, 2)); },
         {1, 1, 1},
         {3, 2, 2}},
        {"multiply3x3 keeps this matrix's translation",
         [] { return translation(5, 6, 7).multiply3x3(VidlayMATRIX::createScaling(2, 2, 2)); },
         {1, 1, 1},
         {7, 8, 9}},
        {"a matrix times itself",
         []
         {
             // Applied twice to (1,0,0): the turn gives (0,1,0) and the move (1,1,0); the second
             // turn gives (-1,1,0) and the move (0,1,0). The argument is the matrix being written,
             // so elements overwritten too early would spoil the result.
             VidlayMATRIX m = quarterTurnZThenMove(1, 0, 0);
             m.multiplyInPlace4x4(m);
             return m;
         },
         {1, 0, 0},
         {0, 1, 0}},
        {"transform ignores column 3",
         []
         {
             // With these values a fourth coordinate for (1,2,3) would be 1*9 + 4 = 13. The point
             // comes back unchanged, so transform does not divide by it.
             VidlayMATRIX m;
             m.getComponents()[3] = 9;
             m.getComponents()[15] = 4;
             return m;
         },
         {1, 2, 3},
         {1, 2, 3}},
    };
    for (const TransformCase& c : cases)
    {
        const VidlayMATRIX m = c.make();
        expectPoint(c.expected, c.point.transform(&m), c.name);
    }
}

TEST(VidlayMATRIXTest, NeutralConstructionsAreTheIdentity)
{
    VidlayMATRIX identity;
    const float* e = identity.getComponents();
    // The diagonal elements are 0, 5, 10 and 15, the multiples of 5. The comparison is exact,
    // since no arithmetic should have touched them.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ((i % 5 == 0) ? 1.0f : 0.0f, e[i]) << "element " << i;
    expectMatrix(identity, VidlayMATRIX::createScaling(1, 1, 1), "scaling by 1");
    expectMatrix(identity, VidlayMATRIX::createFromRotationYawPitchRoll(0, 0, 0), "no rotation");
}

TEST(VidlayMATRIXTest, ProductsComposeLikeTheirFactorsInTurn)
{
    // p * (B*A) must equal (p*B)*A, B applied first.
    const VidlayMATRIX a = quarterTurnZThenMove(1, 2, 3);
    const VidlayMATRIX b = VidlayMATRIX::createFromRotationYawPitchRoll(0.3f, -0.7f, 1.1f)
                               .multiply4x4(VidlayMATRIX::createScaling(2, 0.5f, 3));
    // Guards the choice of test data: b, like a, must not have a first element of 1, which would
    // make it look closer to the identity than intended.
    ASSERT_NE(1.0f, b.getComponents()[0]);

    // The in-place product overwrites its target, so it works on a copy and leaves a intact for
    // the second product and for the expected points.
    VidlayMATRIX inPlace(&a);
    inPlace.multiplyInPlace4x4(b);
    const VidlayMATRIX general = a.multiply(b);
    for (const VidlayVECTOR3& p : {VidlayVECTOR3(1, 0, 0), VidlayVECTOR3(0.5f, -2, 4), VidlayVECTOR3(-1, 1, 1)})
    {
        const VidlayVECTOR3 pb = p.transform(&b);
        const VidlayVECTOR3 expected = pb.transform(&a);
        expectPoint(expected, p.transform(&inPlace), "multiplyInPlace4x4");
        expectPoint(expected, p.transform(&general), "multiply");
    }
}

// Small whole numbers keep each sum exact in float, which allows EXPECT_EQ. For the first element,
// the b row -7, -5, -3 meets the a column 1, 5, 9 and gives -7 - 25 - 27 = -59.
TEST(VidlayMATRIXTest, PartialProductsLeaveTheOtherElementsOfThisMatrix)
{
    float aValues[16], bValues[16];
    for (int i = 0; i < 16; ++i)
    {
        aValues[i] = static_cast<float>(i + 1);
        bValues[i] = static_cast<float>(2 * i - 7);
    }
    const VidlayMATRIX a(aValues);
    const VidlayMATRIX b(bValues);

    const VidlayMATRIX m3 = a.multiply3x3(b);
    const VidlayMATRIX m43 = a.multiply4x3(b);
    // Upper-left 3x3 is B*A in both.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            float sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += bValues[4 * r + k] * aValues[4 * k + c];
            EXPECT_EQ(sum, m3.getComponents()[4 * r + c]);
            EXPECT_EQ(sum, m43.getComponents()[4 * r + c]);
        }
    // The 3x3 product leaves column 3 and row 3 as they were in this matrix, so a translation
    // there survives.
    for (int i : {3, 7, 11, 12, 13, 14, 15})
        EXPECT_EQ(aValues[i], m3.getComponents()[i]) << "3x3 element " << i;
    // The 4x3 product also changes column 3 of the first three rows. In row 0 that is 4 + 16 * -1
    // = -12. Row 3 still comes from this matrix unchanged.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(aValues[4 * r + 3] + aValues[15] * bValues[4 * r + 3], m43.getComponents()[4 * r + 3]);
    for (int i : {12, 13, 14, 15})
        EXPECT_EQ(aValues[i], m43.getComponents()[i]) << "4x3 element " << i;
    // The argument and this matrix stay as they were.
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(aValues[i], a.getComponents()[i]);
        EXPECT_EQ(bValues[i], b.getComponents()[i]);
    }
}

// A vector lets EXPECT_EQ compare and print all 16 elements at once.
typedef std::vector<float> Elements;

Elements elementsOf(const VidlayMATRIX& m)
{
    return Elements(m.getComponents(), m.getComponents() + 16);
}

// The products written out element by element, B the argument, A this matrix.
Elements product4x4(const Elements& a, const Elements& b)
{
    // The vector starts with zeros, which the sums below rely on. Rows come from b and columns
    // from a, so the result is B*A and b acts first on a row vector.
    Elements result(16);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                result[4 * r + c] += b[4 * r + k] * a[4 * k + c];
    return result;
}

Elements product3x3(const Elements& a, const Elements& b)
{
    // Starting from a copy of a carries its row 3 and column 3 into the result. The sums read a
    // itself, not the copy that is being overwritten.
    Elements result(a);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            result[4 * r + c] = 0;
            for (int k = 0; k < 3; ++k)
                result[4 * r + c] += b[4 * r + k] * a[4 * k + c];
        }
    return result;
}

// Adds column 3 to the 3x3 result. The formula is not the general matrix product: it takes a's own
// entry and adds b's entry scaled by a[15].
Elements product4x3(const Elements& a, const Elements& b)
{
    Elements result = product3x3(a, b);
    for (int r = 0; r < 3; ++r)
        result[4 * r + 3] = a[4 * r + 3] + a[15] * b[4 * r + 3];
    return result;
}

// Adds row 3 as a full product over all four terms. The result equals product4x4 when the first
// three entries of column 3 are zero in both matrices, as in affine ones; otherwise the two can
// differ.
Elements productFull(const Elements& a, const Elements& b)
{
    Elements result = product4x3(a, b);
    for (int c = 0; c < 4; ++c)
    {
        result[12 + c] = 0;
        for (int k = 0; k < 4; ++k)
            result[12 + c] += b[12 + k] * a[4 * k + c];
    }
    return result;
}

// Ties the two member functions of one product to the loop that defines its result, so that a new
// product needs one more table row.
struct ProductCase
{
    std::string name;
    void (VidlayMATRIX::*inPlace)(const VidlayMATRIX&);
    VidlayMATRIX (VidlayMATRIX::*fresh)(const VidlayMATRIX&) const;
    Elements (*expected)(const Elements&, const Elements&);
};

TEST(VidlayMATRIXTest, EveryProductMatchesItsElementFormulasAlsoWithItself)
{
    // Neither matrix is affine, so column 3 and row 3 count in every form.
    float aValues[16], bValues[16];
    for (int i = 0; i < 16; ++i)
    {
        // The remainders give whole numbers from -4 to 6 here and from -6 to 6 below, in mixed
        // order. Sums of their products are exact in float, so the results can be compared without
        // a tolerance.
        aValues[i] = static_cast<float>((i * 7) % 11 - 4);
        bValues[i] = static_cast<float>((i * 5) % 13 - 6);
    }
    const VidlayMATRIX a(aValues);
    const VidlayMATRIX b(bValues);
    const Elements aElements = elementsOf(a);
    const Elements bElements = elementsOf(b);

    const std::vector<ProductCase> cases = {
        {"4x4", &VidlayMATRIX::multiplyInPlace4x4, &VidlayMATRIX::multiply4x4, product4x4},
        {"3x3", &VidlayMATRIX::multiplyInPlace3x3, &VidlayMATRIX::multiply3x3, product3x3},
        {"4x3", &VidlayMATRIX::multiplyInPlace4x3, &VidlayMATRIX::multiply4x3, product4x3},
        {"full", &VidlayMATRIX::multiplyInPlace, &VidlayMATRIX::multiply, productFull},
    };
    for (const ProductCase& c : cases)
    {
        const Elements expected = c.expected(aElements, bElements);

        VidlayMATRIX inPlace(&a);
        (inPlace.*c.inPlace)(b);
        EXPECT_EQ(expected, elementsOf(inPlace)) << c.name << " in place";

        EXPECT_EQ(expected, elementsOf((a.*c.fresh)(b))) << c.name << " new matrix";
        EXPECT_EQ(aElements, elementsOf(a)) << c.name << " leaves this matrix";

        // Every element is computed from the values before the call.
        VidlayMATRIX self(&a);
        (self.*c.inPlace)(self);
        // Both operands of the reference are the elements saved earlier, because self has been
        // overwritten by now.
        EXPECT_EQ(c.expected(aElements, aElements), elementsOf(self)) << c.name << " times itself";
    }
}

// The axis turns for row vectors: Rx(t) rows (1,0,0), (0,cos,sin), (0,-sin,cos) ...
Elements axisTurn(int axis, float t)
{
    const float c = std::cos(t), s = std::sin(t);
    // The two axes of the turning plane follow in cyclic order: axis 2 turns 0 towards 1, axis 0
    // turns 1 towards 2, and axis 1 turns 2 towards 0. This is why a quarter pitch takes X to
    // minus Z.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    Elements m = elementsOf(VidlayMATRIX());
    m[4 * i + i] = c;
    m[4 * i + j] = s;
    m[4 * j + i] = -s;
    m[4 * j + j] = c;
    return m;
}

// Ordinary product left * right.
Elements times(const Elements& left, const Elements& right)
{
    // product4x4 multiplies its second argument by its first, so the operands are swapped to get
    // the usual reading order.
    return product4x4(right, left);
}

TEST(VidlayMATRIXTest, YawPitchRollIsRollThenPitchThenYaw)
{
    const float angles[][3] = {{0.3f, -0.7f, 1.1f}, {2.5f, 0.4f, -1.9f}, {-1.2f, 3.0f, 0.05f}};
    for (const auto& angle : angles)
    {
        const float yaw = angle[0], pitch = angle[1], roll = angle[2];
        // For row vectors the leftmost factor acts first, so this reads roll, pitch, yaw. All
        // three angles are nonzero in each set, since a zero angle would hide a wrong order.
        const Elements expected = times(times(axisTurn(2, roll), axisTurn(1, pitch)), axisTurn(0, yaw));
        const Elements actual = elementsOf(VidlayMATRIX::createFromRotationYawPitchRoll(yaw, pitch, roll));
        for (int e = 0; e < 16; ++e)
            EXPECT_NEAR(expected[e], actual[e], 1e-6f)
                << "yaw " << yaw << " pitch " << pitch << " roll " << roll << ", element " << e;
    }
}

TEST(VidlayMATRIXTest, TransposeSwapsRowsAndColumns)
{
    float values[16];
    // Each value equals its own index, so a misplaced element shows where it came from.
    for (int i = 0; i < 16; ++i)
        values[i] = static_cast<float>(i);
    const VidlayMATRIX m(values);
    const VidlayMATRIX t = m.transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(values[4 * c + r], t.getComponents()[4 * r + c]);
    // The source must stay as it was: element 4 would be 1 if transpose had worked in place.
    EXPECT_EQ(4.0f, m.getComponents()[4]);
}

}   // namespace
