/*
 * Keeps a vertex declaration's elements and hands them out in Direct3D's form, with the end marker
 * added on the way out.
 */
#pragma once

#include <algorithm>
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

    // Null elements asks for the count alone. Three stored elements report 4, the marker included,
    // and the array must have room for all of them, because the incoming count is not read.
    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) override
    {
        if (!count)
            return D3DERR_INVALIDCALL;
        *count = static_cast<UINT>(table.size() + 1);
        if (elements)
        {
            std::copy(table.begin(), table.end(), elements);
            // The same values as D3DDECL_END, by which readers find the end of the array.
            elements[table.size()] = D3DVERTEXELEMENT9{0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0};
        }
        return S_OK;
    }

    const std::vector<D3DVERTEXELEMENT9>& elements() const { return table; }

private:
    std::vector<D3DVERTEXELEMENT9> table;
};

}   // namespace YarrimD3D9
