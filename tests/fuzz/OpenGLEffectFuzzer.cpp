#include <cstddef>
#include <cstdint>

#include "XMLInput.h"
#include "vidlay/OpenGL/VidlayEffectParser.h"

// One OpenGL effect file through its reader, and every source it hands out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLInput input(data, size);
    YarrimVidlay::VidlayEffectParser parser;
    if (!input.parseWith(parser))
        return 0;
    // One past the count as well: the reader answers for passes it does not hold.
    for (unsigned int pass = 0; pass <= parser.getPassCount(); ++pass)
    {
        parser.getVertexShader(pass);
        parser.getPixelShader(pass);
    }
    return 0;
}
