#pragma once

#include <vector>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/IDirect3DVertexDeclaration9.h"

namespace YarrimD3D9
{

// The elements of a declaration, without its end marker.
class VertexDeclaration : public ComObject<IDirect3DVertexDeclaration9>
{
public:
    explicit VertexDeclaration(std::vector<D3DVERTEXELEMENT9> elements)
        : ComObject<IDirect3DVertexDeclaration9>("VertexDeclaration")
        , table(std::move(elements))
    {
    }

    const std::vector<D3DVERTEXELEMENT9>& elements() const { return table; }

private:
    std::vector<D3DVERTEXELEMENT9> table;
};

}   // namespace YarrimD3D9
