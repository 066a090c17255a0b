#include "foundation/OctTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using YarrimCollections::IOctTreeNode;
using YarrimCollections::OctTree;
using YarrimCollections::OctTreeNode;

namespace
{

struct Cell
{
    std::string name;
};

// The oct tree makes no root of its own; a deriving tree does, and counts
// the hooks.
class CellTree : public OctTree<Cell>
{
public:
    explicit CellTree(IOctTreeNode<Cell>* rootNode) { root = rootNode; }
    void onFirstChild() override
    {
        ++descents;
        ++depth;
    }
    void onParent() override
    {
        ++returns;
        --depth;
    }
    int descents = 0;
    int returns = 0;
    int depth = 0;
};

struct Walk
{
    CellTree* tree;
    std::string stopAt;
    std::vector<std::string> seen;
};

bool record(void* context, Cell* cell)
{
    Walk* walk = static_cast<Walk*>(context);
    std::string name = cell ? cell->name : "-";
    walk->seen.push_back(std::string(walk->tree->depth, '>') + name);
    return name != walk->stopAt;
}

std::vector<std::string> walk(CellTree& tree, const std::string& stopAt = "")
{
    Walk w{&tree, stopAt, {}};
    tree.traverse(&w, record);
    EXPECT_EQ(tree.depth, 0) << "hooks unbalanced";
    return w.seen;
}

TEST(OctTree, RootWithoutChildArrayIsVisitedOnceWithoutHooks)
{
    Cell rootCell{"R"};
    OctTreeNode<Cell> root;
    root.setData(&rootCell);
    CellTree tree(&root);
    EXPECT_EQ(walk(tree), std::vector<std::string>{"R"});
    EXPECT_EQ(tree.descents, 0);
    EXPECT_EQ(tree.returns, 0);
    EXPECT_TRUE(tree.traverse(nullptr, [](void*, Cell*) { return true; }));
}

TEST(OctTree, EmptyChildArrayCallsEachHookOnce)
{
    OctTreeNode<Cell> root;
    root.createChildren();
    CellTree tree(&root);
    EXPECT_EQ(walk(tree), std::vector<std::string>{"-"});
    EXPECT_EQ(tree.descents, 1);
    EXPECT_EQ(tree.returns, 1);
}

// A walk that recursed per level would overflow the stack on this chain.
TEST(OctTree, DeepChainKeepsTheStackFlat)
{
    const int levels = 200000;
    std::vector<OctTreeNode<Cell>> nodes(levels);
    for (int i = 0; i + 1 < levels; ++i)
    {
        nodes[i].createChildren();
        nodes[i].setChildNodeAt(i % 8, &nodes[i + 1]);
    }
    CellTree tree(&nodes[0]);
    int visits = 0;
    tree.traverse(&visits,
                  [](void* context, Cell*)
                  {
                      ++*static_cast<int*>(context);
                      return true;
                  });
    EXPECT_EQ(visits, levels);
    EXPECT_EQ(tree.descents, levels - 1);
    EXPECT_EQ(tree.returns, levels - 1);
    for (OctTreeNode<Cell>& node : nodes)
        node.removeChildren();
}

TEST(OctTree, WithoutRootNothingIsVisited)
{
    CellTree tree(nullptr);
    EXPECT_EQ(walk(tree), std::vector<std::string>{});
    EXPECT_FALSE(tree.traverse(nullptr, [](void*, Cell*) { return true; }));
}

// Root R with children in slots 5 (S5) and 1 (S1); S1 has a child in slot 7 (G).
class OctTreeWalk : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            nodes[i].setData(&cells[i]);
        nodes[0].createChildren();
        nodes[0].setChildNodeAt(5, &nodes[1]);
        nodes[0].setChildNodeAt(1, &nodes[2]);
        nodes[2].createChildren();
        nodes[2].setChildNodeAt(7, &nodes[3]);
    }

    Cell cells[4] = {{"R"}, {"S5"}, {"S1"}, {"G"}};
    OctTreeNode<Cell> nodes[4];
    CellTree tree{&nodes[0]};
};

TEST_F(OctTreeWalk, VisitsChildrenInSlotOrder)
{
    EXPECT_EQ(walk(tree), (std::vector<std::string>{"R", ">S1", ">>G", ">S5"}));
    EXPECT_EQ(tree.descents, 2);
    EXPECT_EQ(tree.returns, 2);
}

TEST_F(OctTreeWalk, FalseSkipsOnlyThatSubtree)
{
    EXPECT_EQ(walk(tree, "S1"), (std::vector<std::string>{"R", ">S1", ">S5"}));
    EXPECT_EQ(walk(tree, "R"), std::vector<std::string>{"R"});
}

TEST_F(OctTreeWalk, SlotsRecordTheParent)
{
    EXPECT_EQ(nodes[1].getParent(), &nodes[0]);
    EXPECT_EQ(nodes[3].getParent(), &nodes[2]);
    EXPECT_EQ(nodes[0].getChildNodeAt(5), &nodes[1]);
    EXPECT_EQ(nodes[0].getChildNodeAt(0), nullptr);

    nodes[0].setChildNodeAt(5, nullptr);
    EXPECT_EQ(nodes[0].getChildNodeAt(5), nullptr);
    EXPECT_EQ(walk(tree), (std::vector<std::string>{"R", ">S1", ">>G"}));
}

TEST_F(OctTreeWalk, RemoveChildrenDropsTheArrayNotTheNodes)
{
    nodes[0].removeChildren();
    EXPECT_FALSE(nodes[0].hasChildren());
    EXPECT_EQ(nodes[0].getChildren(), nullptr);
    EXPECT_EQ(walk(tree), std::vector<std::string>{"R"});
    // The former child still has its own subtree.
    CellTree subtree(&nodes[2]);
    EXPECT_EQ(walk(subtree), (std::vector<std::string>{"S1", ">G"}));
}

TEST_F(OctTreeWalk, CreateChildrenAgainKeepsTheSlots)
{
    IOctTreeNode<Cell>** before = nodes[0].getChildren();
    nodes[0].createChildren();
    EXPECT_EQ(nodes[0].getChildren(), before);
    EXPECT_EQ(nodes[0].getChildNodeAt(1), &nodes[2]);
}

TEST(OctTreeNode, IgnoresSlotsOutsideTheArray)
{
    OctTreeNode<Cell> parent, child, withoutArray;
    parent.createChildren();
    for (int index : {-1, 8, 100, -2147483647 - 1})
    {
        parent.setChildNodeAt(index, &child);
        EXPECT_EQ(parent.getChildNodeAt(index), nullptr) << index;
        EXPECT_EQ(child.getParent(), nullptr) << index;
    }
    for (int index : {0, 7, -1, 8})
    {
        withoutArray.setChildNodeAt(index, &child);
        EXPECT_EQ(withoutArray.getChildNodeAt(index), nullptr) << index;
        EXPECT_EQ(child.getParent(), nullptr) << index;
    }
    EXPECT_FALSE(withoutArray.hasChildren());
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(parent.getChildren()[index], nullptr) << index;
}

}   // namespace
