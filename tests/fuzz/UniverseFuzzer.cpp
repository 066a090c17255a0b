#include <cstddef>
#include <cstdint>
#include <vector>

#include "XMLInput.h"
#include "pictor/Universe3DParser.h"

namespace
{
typedef YarrimCollections::IOctTreeNode<YarrimPT::ContentList> Cell;

// The engine keeps its universe for the whole run; here each input's goes,
// so that a long run's memory stays that of one input. Deleting the universe
// frees its cells but leaves their content lists to whoever filled them.
void release(YarrimPT::Universe3D* universe)
{
    std::vector<Cell*> open = {universe->getRootNode()};
    while (!open.empty())
    {
        Cell* cell = open.back();
        open.pop_back();
        for (int slot = 0; cell->getChildren() && slot < 8; ++slot)
            if (Cell* child = cell->getChildNodeAt(slot))
                open.push_back(child);
        if (YarrimPT::ContentList* list = cell->getData())
        {
            for (int k = 0; k < list->count(); ++k)
                delete list->getAt(k);
            list->clear();
            delete list;
        }
    }
    delete universe;
}
}

// One universe file through the reader and the univ3d.txt listing, as the
// engine starts. What stays beyond the cells (the oct tree, the animations
// of the sequences) is kept until the process ends, by design: scripts/fuzz
// runs this target without leak detection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    YarrimPT::Universe3DParser parser;
    input.parseWith(parser);
    release(parser.getUniverse());
    return 0;
}
