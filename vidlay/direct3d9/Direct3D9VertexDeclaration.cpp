/*
 * Starts with a null declaration and hands out the field's address, so callers see what a subclass
 * stores later.
 */
#include "vidlay/direct3d9/Direct3D9VertexDeclaration.h"

namespace YarrimVidlay
{
Direct3D9VertexDeclaration::Direct3D9VertexDeclaration()
    : declaration(nullptr)
{
}

Direct3D9VertexDeclaration::~Direct3D9VertexDeclaration() {}

IDirect3DVertexDeclaration9* const* Direct3D9VertexDeclaration::Declaration() const
{
    return &declaration;
}
}
