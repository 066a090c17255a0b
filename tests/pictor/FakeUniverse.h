/*
 * Stands in for a universe: determineCurrentItem hands back the item the test stored and counts
 * its calls. Nothing here deletes item or camera, so both stay the test's.
 */
#pragma once

#include "pictor/ICamera.h"
#include "pictor/IUniverse.h"
#include "pictor/IUniverseItem.h"

namespace Fake
{
// A universe whose current item the test chooses.
class Universe : public YarrimPT::IUniverse
{
public:
    void setCamera(YarrimPT::ICamera* camera) override { this->camera = camera; }
    void compile() override {}
    YarrimPT::IUniverseItem* determineCurrentItem() override
    {
        ++determined;
        return item;
    }

    YarrimPT::IUniverseItem* item = nullptr;
    YarrimPT::ICamera* camera = nullptr;
    int determined = 0;
};
}
