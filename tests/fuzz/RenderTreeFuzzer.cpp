#include <cstddef>
#include <cstdint>

#include "XMLInput.h"
#include "pictor/FakeGPU.h"
#include "pictor/PictorTestSeam.h"
#include "pictor/RenderTreeParser.h"

// One render-tree file through its reader and the rendertree.txt listing,
// as the engine starts, on a GPU that records instead of drawing (with a
// back buffer, so render targets are made). The effects it names are read
// from the working directory. What the reader keeps beyond the tree (the
// render targets' names) is no leak the engine has: scripts/fuzz runs this
// target without leak detection. The parser frees the tree it built.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    Fake::GPU gpu;
    YarrimPT::useGPUForTests(&gpu);
    YarrimPT::RenderTreeParser parser;
    input.parseWith(parser);
    parser.getRenderTree()->print("rendertree.txt");
    YarrimPT::useGPUForTests(nullptr);
    return 0;
}
