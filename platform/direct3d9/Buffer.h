/*
 * Keeps a buffer's contents in ordinary memory and hands out pointers straight into it, with one
 * lock at a time between Lock and Unlock.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/IDirect3DIndexBuffer9.h"
#include "platform/direct3d9/IDirect3DVertexBuffer9.h"

namespace YarrimD3D9
{

// A vertex or index buffer: bytes that Lock hands out for writing.
template <class Interface>
class Buffer : public ComObject<Interface>
{
public:
    Buffer(const char* kind, UINT length, DWORD format)
        : ComObject<Interface>(kind)
        , bytes(length)
        , format(format)
    {
    }

    HRESULT Lock(UINT offset, UINT size, void** data, DWORD) override
    {
        // The offset is checked before any subtraction from the size, which would otherwise wrap
        // around. An offset equal to the size passes.
        if (!data || locked || offset > bytes.size())
            return D3DERR_INVALIDCALL;
        // Zero asks for everything from offset on: in a 100-byte buffer, offset 40 gives 60 bytes,
        // while asking for 70 there fails.
        if (size == 0)
            size = static_cast<UINT>(bytes.size()) - offset;
        if (size > bytes.size() - offset)
            return D3DERR_INVALIDCALL;
        locked = true;
        *data = bytes.data() + offset;
        return S_OK;
    }

    HRESULT Unlock() override
    {
        if (!locked)
            return D3DERR_INVALIDCALL;
        locked = false;
        return S_OK;
    }

    const std::vector<unsigned char>& contents() const { return bytes; }
    // The FVF of a vertex buffer, the index format of an index buffer.
    DWORD layout() const { return format; }

private:
    // Sized once in the constructor; resizing it could invalidate a pointer handed out by Lock.
    std::vector<unsigned char> bytes;
    DWORD format;
    bool locked = false;
};

typedef Buffer<IDirect3DVertexBuffer9> VertexBuffer;
typedef Buffer<IDirect3DIndexBuffer9> IndexBuffer;

}   // namespace YarrimD3D9
