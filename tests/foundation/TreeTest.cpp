#include "foundation/Tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TempFolder.h"

using YarrimCollections::INode;
using YarrimCollections::Node;
using YarrimCollections::Tree;

namespace
{

struct Named
{
    explicit Named(std::string n)
        : name(std::move(n))
    {
    }
    std::string toString() { return name; }
    std::string name;
};

// Records the depth at every visit, as the hooks report it.
class DepthTree : public Tree<Named>
{
public:
    void onFirstChild() override
    {
        ++depth;
        Tree<Named>::onFirstChild();
    }
    void onParent() override
    {
        --depth;
        Tree<Named>::onParent();
    }
    int depth = 0;
};

struct Visit
{
    DepthTree* tree;
    std::string stopAt;
    std::vector<std::string> seen;
};

bool record(void* context, Named* data)
{
    Visit* visit = static_cast<Visit*>(context);
    std::string name = data ? data->name : "NULL";
    visit->seen.push_back(std::string(visit->tree->depth, '>') + name);
    return name != visit->stopAt;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Top level: A, E. A has children B and C, B has D.
class TreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            nodes[i].setData(&names[i]);
        tree.addChild(&nodes[0], nullptr);
        tree.addChild(&nodes[1], &nodes[0]);
        tree.addChild(&nodes[2], &nodes[0]);
        tree.addChild(&nodes[3], &nodes[1]);
        tree.addSibling(&nodes[4], &nodes[0]);
    }
    std::vector<std::string> walk(const std::string& stopAt, bool* result = nullptr)
    {
        Visit visit{&tree, stopAt, {}};
        bool r = tree.traverse(&visit, record);
        if (result)
            *result = r;
        EXPECT_EQ(tree.depth, 0) << "hooks unbalanced";
        return visit.seen;
    }

    Named names[5] = {Named("A"), Named("B"), Named("C"), Named("D"), Named("E")};
    Node<Named> nodes[5];
    DepthTree tree;
    TempFolder folder;
};

TEST_F(TreeTest, WalksInPreOrderWithDepth)
{
    bool result = false;
    EXPECT_EQ(walk("", &result), (std::vector<std::string>{"A", ">B", ">>D", ">C", "E"}));
    EXPECT_TRUE(result);
}

TEST_F(TreeTest, FalseSkipsChildrenAndLaterSiblingsOnly)
{
    struct Case
    {
        std::string stopAt;
        std::vector<std::string> seen;
        bool result;
    } cases[] = {
        // D and C are skipped, A's sibling E is still visited.
        {"B", {"A", ">B", "E"}, true},
        {"A", {"A"}, false},
        {"D", {"A", ">B", ">>D", ">C", "E"}, true},
        {"E", {"A", ">B", ">>D", ">C", "E"}, false},
    };
    for (const Case& c : cases)
    {
        bool result = !c.result;
        EXPECT_EQ(walk(c.stopAt, &result), c.seen) << "stop at " << c.stopAt;
        EXPECT_EQ(result, c.result) << "stop at " << c.stopAt;
    }
}

TEST_F(TreeTest, FalseInTheLastSubtreeBecomesTheResult)
{
    Tree<Named> single;
    Node<Named> root, child;
    root.setData(&names[0]);
    child.setData(&names[1]);
    single.addChild(&root, nullptr);
    single.addChild(&child, &root);
    EXPECT_FALSE(single.traverse(nullptr, [](void*, Named* n) { return n->name != "B"; }));
}

// A walk that recursed per sibling or per level would overflow the stack here.
// Chain node i has the children chain i + 1 and leaf i, deeper than the
// levels the walk keeps on the stack: coming back up past them must take
// every parent's later children in order.
TEST(TreeWalk, DeepTreesReturnToEachParentInOrder)
{
    const int levels = 80;
    std::vector<Named> names;
    for (int i = 0; i < levels; ++i)
        names.emplace_back("c" + std::to_string(i));
    for (int i = 0; i < levels; ++i)
        names.emplace_back("l" + std::to_string(i));
    std::vector<Node<Named>> nodes(2 * levels);
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i].setData(&names[i]);
    DepthTree tree;
    tree.addChild(&nodes[0], nullptr);
    for (int i = 0; i + 1 < levels; ++i)
    {
        tree.addChild(&nodes[i + 1], &nodes[i]);
        tree.addChild(&nodes[levels + i], &nodes[i]);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < levels; ++i)
        expected.push_back(std::string(i, '>') + "c" + std::to_string(i));
    for (int i = levels - 2; i >= 0; --i)
        expected.push_back(std::string(i + 1, '>') + "l" + std::to_string(i));
    Visit visit{&tree, "", {}};
    EXPECT_TRUE(tree.traverse(&visit, record));
    EXPECT_EQ(visit.seen, expected);
    EXPECT_EQ(tree.depth, 0);
}

TEST(TreeWalk, LongSiblingRunsAndDeepChainsKeepTheStackFlat)
{
    const int count = 200000;
    struct Case
    {
        const char* shape;
        bool chain;
    } cases[] = {{"siblings", false}, {"chain", true}};
    for (const Case& c : cases)
    {
        std::vector<Node<Named>> nodes(count);
        DepthTree tree;
        tree.addChild(&nodes[0], nullptr);
        for (int i = 1; i < count; ++i)
            if (c.chain)
                tree.addChild(&nodes[i], &nodes[i - 1]);
            else
                tree.addSibling(&nodes[i], &nodes[i - 1]);
        struct Count
        {
            DepthTree* tree;
            int visits;
            int deepest;
        } counted{&tree, 0, 0};
        EXPECT_TRUE(tree.traverse(&counted,
                                  [](void* context, Named*)
                                  {
                                      Count* counting = static_cast<Count*>(context);
                                      ++counting->visits;
                                      counting->deepest = std::max(counting->deepest, counting->tree->depth);
                                      return true;
                                  }))
            << c.shape;
        EXPECT_EQ(counted.visits, count) << c.shape;
        EXPECT_EQ(counted.deepest, c.chain ? count - 1 : 0) << c.shape;
        EXPECT_EQ(tree.depth, 0) << c.shape;
    }
}

TEST_F(TreeTest, LinksParentsAndChildrenInOrder)
{
    EXPECT_EQ(nodes[0].getFirstChild(), &nodes[1]);
    EXPECT_EQ(nodes[1].getSibling(), &nodes[2]);
    EXPECT_EQ(nodes[2].getParent(), &nodes[0]);
    EXPECT_EQ(nodes[3].getParent(), &nodes[1]);
    EXPECT_EQ(nodes[0].getSibling(), &nodes[4]);
    EXPECT_EQ(nodes[4].getParent(), nullptr);
    EXPECT_EQ(tree.getRoot()->getFirstChild(), &nodes[0]);
}

TEST_F(TreeTest, PrintWritesTabIndentedListing)
{
    std::string file = folder.path("listing.txt");
    tree.print(file);
    EXPECT_EQ(readFile(file), "A\n\tB\n\t\tD\n\tC\nE\n");

    // Printing again replaces the listing.
    nodes[0].setData(nullptr);
    tree.print(file);
    EXPECT_EQ(readFile(file), "NULL\n\tB\n\t\tD\n\tC\nE\n");
}

// Open descriptors of this process.
int openFiles()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        (void)entry;
        ++count;
    }
    return count;
}

TEST_F(TreeTest, PrintClosesItsListing)
{
    const int before = openFiles();
    for (int i = 0; i < 3; ++i)
        tree.print(folder.path("listing" + std::to_string(i) + ".txt"));
    EXPECT_EQ(openFiles(), before);
}

TEST_F(TreeTest, PrintOfEmptyTreeCreatesEmptyFile)
{
    Tree<Named> empty;
    std::string file = folder.path("empty.txt");
    empty.print(file);
    std::ifstream in(file);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(readFile(file), "");
    EXPECT_TRUE(empty.traverse(nullptr, [](void*, Named*) { return false; }));
}

TEST_F(TreeTest, PrintToAnUnwritablePathIsSilent)
{
    testing::internal::CaptureStdout();
    tree.print(folder.path("missing/listing.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(std::ifstream(folder.path("missing/listing.txt")).good());
}

TEST_F(TreeTest, AddChildWithoutParentReplacesTheRoot)
{
    Node<Named> other;
    Named x("X");
    other.setData(&x);
    tree.addChild(&other, nullptr);
    EXPECT_EQ(walk(""), std::vector<std::string>{"X"});
}

TEST_F(TreeTest, ClearChangesNothing)
{
    tree.clear(0);
    EXPECT_EQ(walk(""), (std::vector<std::string>{"A", ">B", ">>D", ">C", "E"}));
}

TEST_F(TreeTest, TreeAddSiblingGivesTheExistingNodesParent)
{
    Node<Named> f;
    Named named("F");
    f.setData(&named);
    tree.addSibling(&f, &nodes[3]);
    EXPECT_EQ(f.getParent(), &nodes[1]);
    EXPECT_EQ(walk(""), (std::vector<std::string>{"A", ">B", ">>D", ">>F", ">C", "E"}));
}

TEST(Node, AddSiblingAppendsToTheEndOfTheChain)
{
    Node<Named> parent, first, second, third;
    parent.addChild(&first);
    first.addSibling(&second);
    first.addSibling(&third);
    EXPECT_EQ(first.getSibling(), &second);
    EXPECT_EQ(second.getSibling(), &third);
    EXPECT_EQ(third.getSibling(), nullptr);
    EXPECT_EQ(third.getParent(), &parent);
    INode<Named>* asInterface = &second;
    EXPECT_EQ(asInterface->getParent(), &parent);
}

}   // namespace
