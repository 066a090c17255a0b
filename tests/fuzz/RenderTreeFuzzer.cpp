#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "pictor/FakeGPU.h"
#include "pictor/PictorTestSeam.h"
#include "pictor/RenderTree.h"

// One render-tree file through the render tree and its listing, as the
// engine starts, on a GPU that records instead of drawing (with a back
// buffer, so render targets are made). The effects it names are read from
// the working directory. The tree and its text are kept until the process
// ends: scripts/fuzz runs this target without leak detection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScratchFile input("rendertree");
    Fake::GPU gpu;
    YarrimPT::useGPUForTests(&gpu);
    {
        YarrimPT::RenderTree tree;
        tree.useFile(input.write(data, size));
        tree.create();
        tree.print("rendertree.txt");
    }
    YarrimPT::useGPUForTests(nullptr);
    return 0;
}
