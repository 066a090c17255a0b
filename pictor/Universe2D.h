#pragma once

#include <cstdint>

#include "pictor/IFrustum.h"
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
    // A copy would free the same selection twice.
    Universe2D(const Universe2D&) = delete;
    Universe2D& operator=(const Universe2D&) = delete;

    void create() override;
    // Every tile passes the visibility test; the selection of the previous
    // call is freed.
    IUniverseItem* determineCurrentItem() override;

private:
    // Tiles have no extent yet, so every tile is visible.
    static bool isVisible(const Tile& tile, IFrustum* frustum);

    Tile* tiles;
    int tileCount;
    TileCollection visibleTiles;
};
}
