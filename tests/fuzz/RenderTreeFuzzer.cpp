#include <cstddef>
#include <cstdint>
#include <vector>

#include "XMLInput.h"
#include "pictor/FakeGPU.h"
#include "pictor/PictorTestSeam.h"
#include "pictor/RenderTreeParser.h"

namespace
{
typedef YarrimCollections::INode<YarrimPT::IRenderNode> TreeNode;

// The engine keeps its render tree for the whole run; here each input's
// goes, so that a long run's memory stays that of one input.
void release(YarrimCollections::Tree<YarrimPT::IRenderNode>* tree, YarrimPT::RenderNodeEffect** effectNodes)
{
    std::vector<TreeNode*> open;
    if (TreeNode* first = tree->getRoot()->getFirstChild())
        open.push_back(first);
    while (!open.empty())
    {
        TreeNode* node = open.back();
        open.pop_back();
        if (TreeNode* child = node->getFirstChild())
            open.push_back(child);
        if (TreeNode* sibling = node->getSibling())
            open.push_back(sibling);
        delete node->getData();
        delete node;
    }
    delete tree;
    delete[] effectNodes;
}
}

// One render-tree file through its reader and the rendertree.txt listing,
// as the engine starts, on a GPU that records instead of drawing (with a
// back buffer, so render targets are made). The effects it names are read
// from the working directory. What the reader keeps beyond the tree (the
// render targets' names) is no leak the engine has: scripts/fuzz runs this
// target without leak detection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    Fake::GPU gpu;
    YarrimPT::useGPUForTests(&gpu);
    YarrimPT::RenderTreeParser parser;
    input.parseWith(parser);
    parser.getRenderTree()->print("rendertree.txt");
    release(parser.getRenderTree(), parser.getEffectNodes());
    YarrimPT::useGPUForTests(nullptr);
    return 0;
}
