#include <cstddef>
#include <cstdint>

#include "XMLInput.h"
#include "pictor/Universe3DParser.h"

// One universe file through the reader and its listing, as the engine
// starts. The universe, its cells and its animations are kept until the
// process ends: scripts/fuzz runs this target without leak detection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    YarrimPT::Universe3DParser parser;
    input.parseWith(parser);
    parser.getUniverse();
    return 0;
}
