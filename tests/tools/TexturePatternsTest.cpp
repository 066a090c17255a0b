/*
 * Checks the pattern generators by painting whole images and by asking single shades directly.
 * paint() calls a shade with x, y and the side of the square image, and stores each answer at that
 * texel. The last test ties two shades together: the relief must be low at exactly the texels
 * where the colour map shows grout.
 */
#include <gtest/gtest.h>

#include "tools/TexturePatterns.h"

using YarrimTools::Colour;
using YarrimTools::Shade;

namespace
{
// Answers with its own arguments, so a texel painted from the wrong place gives itself away: 1,3
// of size 5 becomes 1, 3, 5, 255.
Colour coordinates(unsigned x, unsigned y, unsigned size)
{
    return Colour{static_cast<unsigned char>(x), static_cast<unsigned char>(y), static_cast<unsigned char>(size), 255};
}
}

TEST(TexturePatterns, PaintAsksTheShadeForEveryTexelInPlace)
{
    YarrimTools::DdsImage image = YarrimTools::paint(5, coordinates);
    ASSERT_EQ(5u, image.width());
    ASSERT_EQ(5u, image.height());
    for (unsigned y = 0; y < 5; ++y)
        for (unsigned x = 0; x < 5; ++x)
            EXPECT_EQ(coordinates(x, y, 5), image.pixel(x, y)) << x << "," << y;
}

TEST(TexturePatterns, ColourMapsAreOpaqueAndNotOfOneColour)
{
    const Shade colourMaps[] = {YarrimTools::checker, YarrimTools::bricks, YarrimTools::rainbow,
                                YarrimTools::stripes, YarrimTools::tiles,  YarrimTools::missingTexture};
    for (Shade shade : colourMaps)
    {
        YarrimTools::DdsImage image = YarrimTools::paint(64, shade);
        bool varied = false;
        for (unsigned y = 0; y < 64; ++y)
            for (unsigned x = 0; x < 64; ++x)
            {
                EXPECT_EQ(255, image.pixel(x, y).a) << x << "," << y;
                varied = varied || !(image.pixel(x, y) == image.pixel(0, 0));
            }
        EXPECT_TRUE(varied) << "a colour map of one colour would hide how the model lies";
    }
}

TEST(TexturePatterns, TheTilesReliefLiesLowWhereTheGroutIs)
{
    for (unsigned x = 0; x < 64; ++x)
    {
        // At size 64 the pattern repeats every 16 texels and its first two columns are grout: 0,
        // 1, 16, 17 and so on.
        bool grout = x % 16 < 2;
        EXPECT_EQ(grout ? 0 : 255, YarrimTools::tilesRelief(x, 8, 64).a) << x;
        const Colour groutColour = {50, 45, 40, 255};
        EXPECT_EQ(grout, YarrimTools::tiles(x, 8, 64) == groutColour) << x;
    }
}
