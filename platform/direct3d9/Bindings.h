#pragma once

#include <array>
#include <optional>

#include "platform/direct3d9/ComRef.h"
#include "platform/direct3d9/IDirect3DBaseTexture9.h"
#include "platform/direct3d9/IDirect3DIndexBuffer9.h"
#include "platform/direct3d9/IDirect3DVertexBuffer9.h"
#include "platform/direct3d9/IDirect3DVertexDeclaration9.h"

namespace YarrimD3D9
{

struct StreamBinding
{
    ComRef<IDirect3DVertexBuffer9> buffer;
    UINT offset = 0;
    UINT stride = 0;
};

// The device state that state blocks capture: vertex streams, indices,
// vertex declaration and texture stages. An entry that is not set is not
// part of a recorded block; the device's own bindings have every entry set.
struct Bindings
{
    static constexpr unsigned streamCount = 16;
    static constexpr unsigned stageCount = 16;

    std::array<std::optional<StreamBinding>, streamCount> streams;
    std::optional<ComRef<IDirect3DIndexBuffer9>> indices;
    std::optional<ComRef<IDirect3DVertexDeclaration9>> declaration;
    std::array<std::optional<ComRef<IDirect3DBaseTexture9>>, stageCount> textures;

    // Every entry set and unbound.
    static Bindings unbound();
    // Sets on target every entry that is set here.
    void applyTo(Bindings& target) const;
};

}   // namespace YarrimD3D9
