#include <cstddef>
#include <cstdint>

#include "XMLInput.h"
#include "pictor/ModelParser.h"

// One model file through the reader, as the renderable factory reads it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    YarrimPT::ModelParser parser;
    if (input.parseWith(parser))
        parser.getFault();
    delete parser.getModel();
    return 0;
}
