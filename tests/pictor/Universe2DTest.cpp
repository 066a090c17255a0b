/*
 * Checks which tiles a 2D universe selects, how it keeps that selection, and which documents its
 * parser accepts. A camera that counts frustum requests shows that the selection is worked out
 * anew on each call, while an allocation watch shows that only one result stays alive.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationWatch.h"
#include "pictor/CameraOrtho.h"
#include "pictor/Universe2D.h"
#include "pictor/Universe2DParser.h"

using YarrimPT::Universe2D;

namespace
{
// Counts how often the universe asks for the frustum it selects by.
class CountingCamera : public YarrimPT::CameraOrtho
{
public:
    // Still returns the real frustum, so counting doesn't change what gets selected.
    YarrimPT::IFrustum* getFrustum() override
    {
        ++requests;
        return CameraOrtho::getFrustum();
    }
    int requests = 0;
};
}

TEST(Universe2D, AnEmptyUniverseSelectsNoTiles)
{
    Universe2D universe;
    CountingCamera camera;
    YarrimPT::IUniverse& asUniverse = universe;
    asUniverse.setCamera(&camera);

    YarrimPT::IUniverseItem* first = universe.determineCurrentItem();
    YarrimPT::IUniverseItem* second = universe.determineCurrentItem();
    EXPECT_EQ(2, camera.requests) << "each selection tests the tiles against the camera's frustum";
    ASSERT_EQ(first, second) << "the selection is the universe's one collection";
    // The universe returns the item under its interface; the cast yields null for any other type,
    // so it is asserted before count is read.
    Universe2D::TileCollection* selection = dynamic_cast<Universe2D::TileCollection*>(first);
    ASSERT_NE(nullptr, selection);
    EXPECT_EQ(0, selection->count);
}

TEST(Universe2D, EachSelectionFreesThePreviousOne)
{
    // Created before the watch starts, so the one live block counted after three calls is the last
    // selection. No camera is set, and selecting must work without one.
    Universe2D* universe = new Universe2D;
    AllocationWatch::start();
    for (int call = 0; call < 3; ++call)
        universe->determineCurrentItem();
    std::size_t selections = AllocationWatch::alive().size();
    delete universe;
    std::size_t afterDelete = AllocationWatch::stop().size();
    EXPECT_EQ(1u, selections) << "only the last selection is kept";
    EXPECT_EQ(0u, afterDelete);
}

TEST(Universe2DParser, ReadsOnlyDocumentsWithoutNesting)
{
    const std::pair<std::string, bool> cases[] = {
        {"<tiles/>", false},
        {"<tiles><tile/></tiles>", true},
        {"<tiles>text</tiles>", true},
    };
    for (const auto& c : cases)
    {
        // setXML gets a null-terminated copy that outlives the parser, which is declared after it.
        std::vector<char> text(c.first.begin(), c.first.end());
        text.push_back('\0');
        YarrimPT::Universe2DParser parser;
        parser.setXML(text.data());
        bool threw = false;
        try
        {
            parser.parse();
        }
        catch (const std::logic_error& error)
        {
            threw = true;
            EXPECT_STREQ("The method or operation is not implemented.", error.what());
        }
        EXPECT_EQ(c.second, threw) << c.first;
    }
}
