#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "pictor/Universe3D.h"

// One binary universe file through its reader, which loads it by path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScratchFile input("universe");
    // The system never destroys a universe; one serves every input.
    static YarrimPT::Universe3D* universe = new YarrimPT::Universe3D;
    universe->useFile(input.write(data, size));
    universe->create();
    return 0;
}
