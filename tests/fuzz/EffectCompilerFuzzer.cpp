#include <cstddef>
#include <cstdint>

#include "StandInDevice.h"
#include "platform/direct3d9/D3DX9Functions.h"

// One effect text through the stand-in's effect compiler, as the
// Direct3D 9 back-end hands over an effect file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ID3DXEffect* effect = nullptr;
    ID3DXBuffer* errors = nullptr;
    D3DXCreateEffect(standInDevice(), data, static_cast<UINT>(size), nullptr, nullptr, 0, nullptr, &effect, &errors);
    if (effect)
        effect->Release();
    if (errors)
        errors->Release();
    return 0;
}
