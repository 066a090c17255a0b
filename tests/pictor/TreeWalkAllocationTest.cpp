#include "foundation/Tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "AllocationWatch.h"
#include "pictor/IRenderNode.h"

namespace
{
using YarrimCollections::Node;
using YarrimCollections::Tree;

// The render tree is walked once a frame: a tree of the usual depth is
// walked without taking heap memory.
TEST(TreeWalkAllocation, AWalkOfAUsualTreeAllocatesNothing)
{
    const int levels = 16;
    std::vector<Node<YarrimPT::IRenderNode>> chain(levels), leaves(levels);
    Tree<YarrimPT::IRenderNode> tree;
    tree.addChild(&chain[0], nullptr);
    for (int i = 0; i + 1 < levels; ++i)
    {
        tree.addChild(&chain[i + 1], &chain[i]);
        tree.addChild(&leaves[i], &chain[i]);
    }
    int visits = 0;
    AllocationWatch::start();
    tree.traverse(&visits,
                  [](void* context, YarrimPT::IRenderNode*)
                  {
                      ++*static_cast<int*>(context);
                      return true;
                  });
    std::size_t largest = AllocationWatch::largest();
    AllocationWatch::stop();
    EXPECT_EQ(visits, 2 * levels - 1);
    EXPECT_EQ(largest, 0u);
}
}
