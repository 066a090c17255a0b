/*
 * Tests the 3D universe directly, without its parser: the item it selects for different cameras,
 * its text listing, what it frees when deleted, and how its binary reader handles files cut short.
 * The last tests cover a tree node making models from its references, and the compiler. Content
 * lists are passed in by pointer and stay with the test that filled them, so cells may share one.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "AllocationWatch.h"
#include "DeleteRenderables.h"
#include "FakeGPU.h"
#include "WorkingFolder.h"
#include "pictor/CameraOrtho.h"
#include "pictor/CameraPerspective.h"
#include "pictor/Model.h"
#include "pictor/Renderable.h"
#include "pictor/RenderableFactory.h"
#include "pictor/Universe3D.h"
#include "pictor/Universe3DCompiler.h"
#include "pictor/Universe3DOctTreeNode.h"
#include "platform/ExpectNotImplemented.h"

using YarrimPT::CameraOrtho;
using YarrimPT::CameraPerspective;
using YarrimPT::ContentList;
using YarrimPT::IRenderable;
using YarrimPT::IUniverse;
using YarrimPT::Model;
using YarrimPT::Renderable;
using YarrimPT::Transformable3DReference;
using YarrimPT::Universe3D;
using YarrimPT::Universe3DOctTreeNode;
using YarrimVidlay::VidlayVECTOR3;

TEST(Universe3D, TheCurrentItemIsTheRootWhateverTheCamera)
{
    Universe3D universe;
    IUniverse& asUniverse = universe;
    CameraPerspective perspective;
    perspective.setNearPlane(0.1);
    perspective.setFarPlane(100);
    perspective.setNearHeight(0.2);
    perspective.setAspectRatio(1);
    CameraOrtho ortho;

    // The cast turns the node into the interface pointer that determineCurrentItem returns, so
    // both sides compare as the same type.
    YarrimPT::IUniverseItem* root = static_cast<YarrimPT::IUniverseItem*>(universe.getRootNode());
    EXPECT_EQ(root, asUniverse.determineCurrentItem()) << "no camera yet";
    asUniverse.setCamera(&perspective);
    EXPECT_EQ(root, asUniverse.determineCurrentItem());
    perspective.setPosition(VidlayVECTOR3(50, -20, 7));
    perspective.setDirection(VidlayVECTOR3(1, 0, 0));
    EXPECT_EQ(root, asUniverse.determineCurrentItem());
    asUniverse.setCamera(&ortho);
    EXPECT_EQ(root, asUniverse.determineCurrentItem()) << "a camera without a 3D frustum";
}

// A cell without a list prints Node, one with an empty list Node(0), and children are indented by
// a tab.
TEST(Universe3D, ListsOneLinePerCellInSlotOrder)
{
    WorkingFolder folder;
    struct Case
    {
        bool rootContent;
        int slots[2];   // child slots filled, -1 for none
        std::string listing;
    };
    const Case cases[] = {
        {false, {-1, -1}, "Node\n"},
        {true, {-1, -1}, "Node(0)\n"},
        {true, {6, 1}, "Node(0)\n\tNode\n\tNode\n"},
    };
    for (const Case& c : cases)
    {
        Universe3D universe;
        Universe3DOctTreeNode* root = universe.getRootNode();
        // Destroyed before the universe, as locals go in reverse order. That works because the
        // universe doesn't touch content when it is destroyed.
        ContentList content;
        if (c.rootContent)
            root->setData(&content);
        for (int slot : c.slots)
            if (slot >= 0)
            {
                // Called once per filled slot, so in the last case the second call must keep the
                // child already placed in slot 6; two child lines are expected.
                root->createChildren();
                root->setChildNodeAt(slot, new Universe3DOctTreeNode);
            }
        universe.print("univ3d.txt");
        EXPECT_EQ(c.listing, folder.read("univ3d.txt"));
    }
}

// The same list is given to the root and to its child. If cells freed their content, it would be
// deleted twice, and it isn't even on the heap.
TEST(Universe3D, DeletingItFreesItsOctTreeAndCellsButNotTheirContent)
{
    ContentList content;
    AllocationWatch::start();
    Universe3D* universe = new Universe3D;
    Universe3DOctTreeNode* root = universe->getRootNode();
    root->setData(&content);
    root->createChildren();
    Universe3DOctTreeNode* child = new Universe3DOctTreeNode;
    root->setChildNodeAt(3, child);
    child->setData(&content);
    child->createChildren();
    child->setChildNodeAt(7, new Universe3DOctTreeNode);
    delete universe;
    EXPECT_EQ(0u, AllocationWatch::stop().size());
    EXPECT_EQ(0, content.count()) << "the content list is its filler's";
}

TEST(Universe3D, TheBinaryReaderRefusesFilesShorterThanTheyClaim)
{
    WorkingFolder folder;
    // The second value is the length claimed for the block after the header. With the 5 bytes of
    // "short" the block is too small; the last case adds 95 to reach exactly 100 and is accepted
    // without a message.
    const std::uint32_t header[2] = {1, 100};
    // Built with an explicit length, because the header contains zero bytes that would end a plain
    // C string.
    std::string claimsMore(reinterpret_cast<const char*>(header), sizeof(header));
    claimsMore += "short";
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "Universe3D: universe.bin is too short for its header\n"},
        {claimsMore, "Universe3D: universe.bin is shorter than its hierarchy block\n"},
        {claimsMore + std::string(95, 'x'), ""},
    };
    for (const auto& c : cases)
    {
        folder.write("universe.bin", c.first);
        Universe3D universe;
        universe.useFile("universe.bin");
        testing::internal::CaptureStdout();
        universe.create();
        std::string output = testing::internal::GetCapturedStdout();
        // Compares only what follows the progress line, whose text and newline are 16 characters
        // long.
        EXPECT_EQ(c.second, output.substr(output.find("progress: 100 %\n") + 16)) << output;

        // The same bytes from memory, with no file behind them.
        Universe3D inMemory;
        // Only supplies the name used in the messages; the bytes come from the call to read.
        inMemory.useFile("universe.bin");
        testing::internal::CaptureStdout();
        inMemory.read(c.first.data(), c.first.size());
        EXPECT_EQ(c.second, testing::internal::GetCapturedStdout());
    }
}

TEST(Universe3DOctTreeNode, CreateMakesNewModelsAndHandsOutACopyOfItsList)
{
    WorkingFolder folder;
    Fake::GPU gpu;
    // The GPU is held in static state, so it is set before any model is made and reset at the end,
    // before the local object goes away.
    Renderable::setGPU(&gpu);
    Model::createDummyTextures(&gpu);
    // Emptied so that the paths below are looked up in the working folder itself, whatever folder
    // an earlier test left behind.
    YarrimPT::RenderableFactory::ModelFolder.clear();
    folder.write("triangle.xml", "<model version='1' name='T'><surface vertexcount='3' indexcount='3' indices='0,1,2'/>"
                                 "<material texturepath='t.dds' type='2D'/></model>");

    Universe3DOctTreeNode node;
    node.create();
    EXPECT_EQ(0, node.getRenderables().count()) << "a node without content makes nothing";

    Transformable3DReference references[3];
    std::strcpy(references[0].path, "triangle.xml");
    std::strcpy(references[1].path, "missing.xml");
    std::strcpy(references[2].path, "triangle.xml");
    ContentList content;
    for (Transformable3DReference& reference : references)
        content.append(&reference);
    node.setData(&content);

    testing::internal::CaptureStdout();
    node.create();
    // Taken between the two calls to create. It must still hold the first two models afterwards,
    // so the returned list has to be a copy.
    YarrimCollections::List<IRenderable> first = node.getRenderables();
    node.create();
    testing::internal::GetCapturedStdout();
    YarrimCollections::List<IRenderable> second = node.getRenderables();

    ASSERT_EQ(2, first.count()) << "the reference without a model file is left out";
    ASSERT_EQ(2, second.count());
    // The first models are still alive here, so different addresses prove that create made new
    // ones.
    EXPECT_NE(first.getAt(0), second.getAt(0));
    EXPECT_EQ(nullptr, references[1].transformable);
    // Clearing the copy must leave the node's own list at 2.
    second.clear();
    EXPECT_EQ(2, node.getRenderables().count());
    // The node doesn't free the models it made. The first pair is reachable only through the saved
    // copy and the second through the node, so both lists are needed.
    deleteRenderables(first);
    deleteRenderables(node.getRenderables());
    Renderable::setGPU(nullptr);
}

TEST(Universe3DCompiler, HasNoOutputFormat)
{
    YarrimPT::Universe3DCompiler compiler;
    // Has to return normally; only saving is expected to report that it isn't implemented.
    compiler.compile();
    expectNotImplemented({[&] { compiler.saveOutputfile(); }});
}
