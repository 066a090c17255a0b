#include "tools/TexturePatterns.h"

namespace YarrimTools
{
namespace
{
unsigned char channel(double value)
{
    if (value <= 0.0)
        return 0;
    if (value >= 1.0)
        return 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): value is between 0 and 1 here
    return static_cast<unsigned char>(value * 255.0 + 0.5);
}

// Hue 0 to 1 around the colour circle at full saturation, times brightness.
Colour hue(double h, double brightness)
{
    double sector = h * 6.0;
    int index = static_cast<int>(sector) % 6;
    double f = sector - static_cast<int>(sector);
    double rgb[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
    return Colour{channel(rgb[index][0] * brightness), channel(rgb[index][1] * brightness),
                  channel(rgb[index][2] * brightness), 255};
}

// The side of one of count cells across size texels; at least one texel.
unsigned cellSide(unsigned size, unsigned count)
{
    return size / count ? size / count : 1;
}

// Squares of two colours, eight to a side, the top left one even.
Colour squares(unsigned x, unsigned y, unsigned size, Colour odd, Colour even)
{
    unsigned cell = cellSide(size, 8);
    return (x / cell + y / cell) % 2 ? odd : even;
}

// Whether (x, y) lies on the grout of a grid of cells of the given side.
bool onGrout(unsigned x, unsigned y, unsigned cell)
{
    return x % cell < 2 || y % cell < 2;
}
}

DdsImage paint(unsigned size, Shade shade)
{
    DdsImage image(size, size);
    for (unsigned y = 0; y < size; ++y)
        for (unsigned x = 0; x < size; ++x)
            image.setPixel(x, y, shade(x, y, size));
    return image;
}

Colour missingTexture(unsigned x, unsigned y, unsigned size)
{
    return squares(x, y, size, Colour{255, 0, 255, 255}, Colour{0, 0, 0, 255});
}

Colour flatRelief(unsigned, unsigned, unsigned)
{
    return Colour{128, 128, 255, 255};
}

Colour neutralRrae(unsigned, unsigned, unsigned)
{
    return Colour{128, 128, 128, 255};
}

Colour checker(unsigned x, unsigned y, unsigned size)
{
    return squares(x, y, size, Colour{240, 140, 30, 255}, Colour{250, 240, 220, 255});
}

Colour bricks(unsigned x, unsigned y, unsigned size)
{
    unsigned high = cellSide(size, 8);
    unsigned wide = 2 * high;
    unsigned row = y / high;
    unsigned shifted = x + (row % 2) * (wide / 2);
    if (y % high < 1 || shifted % wide < 1)
        return Colour{205, 200, 190, 255};
    // Neighbouring bricks differ a little, as fired clay does.
    unsigned brick = row * 7 + shifted / wide * 3;
    unsigned char shade = static_cast<unsigned char>(20 * (brick % 4));
    return Colour{static_cast<unsigned char>(150 + shade), static_cast<unsigned char>(60 + shade / 2), 40, 255};
}

Colour rainbow(unsigned x, unsigned y, unsigned size)
{
    return hue(static_cast<double>(x) / size, 1.0 - 0.6 * y / size);
}

Colour stripes(unsigned x, unsigned y, unsigned size)
{
    unsigned width = cellSide(size, 8);
    return (x + y) / width % 2 ? Colour{40, 90, 200, 255} : Colour{235, 240, 250, 255};
}

Colour tiles(unsigned x, unsigned y, unsigned size)
{
    unsigned cell = cellSide(size, 4);
    if (onGrout(x, y, cell))
        return Colour{50, 45, 40, 255};
    const Colour palette[] = {{60, 170, 110, 255}, {230, 200, 60, 255}, {70, 140, 210, 255}, {220, 90, 80, 255}};
    return palette[(x / cell + 2 * (y / cell)) % 4];
}

Colour tilesRelief(unsigned x, unsigned y, unsigned size)
{
    unsigned cell = cellSide(size, 4);
    Colour relief = flatRelief(x, y, size);
    relief.a = onGrout(x, y, cell) ? 0 : 255;
    return relief;
}
}
