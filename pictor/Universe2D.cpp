/*
 * Selects tiles by copying those that pass isVisible, in their order, into a fresh array. The
 * returned pointer refers to a member, so the next determineCurrentItem changes what it shows.
 */
#include "pictor/Universe2D.h"

namespace YarrimPT
{
Universe2D::TileCollection::TileCollection()
    : tiles(nullptr)
    , count(0)
{
}

Universe2D::TileCollection::~TileCollection() {}

Universe2D::Universe2D()
    : tiles(nullptr)
    , tileCount(0)
{
}

Universe2D::~Universe2D()
{
    // The collection's own destructor frees nothing.
    delete[] visibleTiles.tiles;
}

void Universe2D::create() {}

IUniverseItem* Universe2D::determineCurrentItem()
{
    IFrustum* frustum = camera ? camera->getFrustum() : nullptr;
    delete[] visibleTiles.tiles;
    // Sized for all tiles, so the copying cannot overrun.
    visibleTiles.tiles = new Tile[tileCount];
    visibleTiles.count = 0;
    for (int i = 0; i < tileCount; ++i)
        if (isVisible(tiles[i], frustum))
            visibleTiles.tiles[visibleTiles.count++] = tiles[i];
    return &visibleTiles;
}

bool Universe2D::isVisible(const Tile&, IFrustum*)
{
    return true;
}
}
