#pragma once

#include <cstdint>

#include "pictor/IUniverseItem.h"
#include "pictor/Universe.h"

namespace YarrimPT
{
// Flat content for the orthographic camera: a set of tiles from which the
// camera selects the visible ones. Nothing fills the tiles yet.
class Universe2D : public Universe
{
public:
    // Four values whose meaning is not settled, copied as a whole.
    struct Tile
    {
        std::uint32_t values[4];
    };

    // The tiles selected by the last determineCurrentItem.
    class TileCollection : public IUniverseItem
    {
    public:
        TileCollection();
        virtual ~TileCollection();

        Tile* tiles;
        int count;
    };

    Universe2D();
    // Frees the last selection; the tiles themselves are not the universe's.
    virtual ~Universe2D();

    void create() override;
    // Every tile passes the visibility test; the selection of the previous
    // call is freed.
    IUniverseItem* determineCurrentItem() override;

private:
    Tile* tiles;
    int tileCount;
    TileCollection visibleTiles;
};
}
