#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "XMLInput.h"
#include "pictor/Universe2DParser.h"

// One 2D universe file through its reader, which is unfinished: nested
// elements make it throw std::logic_error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    YarrimPT::Universe2DParser parser;
    try
    {
        input.parseWith(parser);
    }
    catch (const std::logic_error&)
    {
    }
    return 0;
}
