#pragma once

namespace YarrimVidlay
{
// Opaque handle of a vertex declaration in the back-end's own form.
class IVidlayVertexDeclaration
{
public:
    virtual ~IVidlayVertexDeclaration() {}

protected:
    IVidlayVertexDeclaration() {}
    IVidlayVertexDeclaration(const IVidlayVertexDeclaration&) {}
    IVidlayVertexDeclaration& operator=(const IVidlayVertexDeclaration&) { return *this; }
};
}
