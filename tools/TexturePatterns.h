#pragma once

#include "tools/Colour.h"
#include "tools/DdsImage.h"

namespace YarrimTools
{
// The colour of texel (x, y) of a square texture of side size; y = 0 is the top.
typedef Colour (*Shade)(unsigned x, unsigned y, unsigned size);

// A size x size image with every texel from shade.
DdsImage paint(unsigned size, Shade shade);

// Magenta and black squares: a colour map that should never be seen.
Colour missingTexture(unsigned x, unsigned y, unsigned size);
// A flat surface: the normal straight out, full height.
Colour flatRelief(unsigned x, unsigned y, unsigned size);
// Mid grey in every channel.
Colour neutralRrae(unsigned x, unsigned y, unsigned size);

// Orange and cream squares, eight to a side.
Colour checker(unsigned x, unsigned y, unsigned size);
// Red-brown bricks in offset rows with light mortar between them.
Colour bricks(unsigned x, unsigned y, unsigned size);
// The hues from left to right, darkening towards the bottom.
Colour rainbow(unsigned x, unsigned y, unsigned size);
// Blue and white diagonal stripes.
Colour stripes(unsigned x, unsigned y, unsigned size);
// Four by four coloured tiles with dark grout.
Colour tiles(unsigned x, unsigned y, unsigned size);
// The relief of tiles: the tiles stand up, the grout lies low.
Colour tilesRelief(unsigned x, unsigned y, unsigned size);
}
