#pragma once

#include <string>
#include <vector>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/ID3DXBuffer.h"

namespace YarrimD3D9
{

// A text handed out as a buffer of exactly its bytes, with no NUL after
// them, as D3DX hands out its compile errors.
class TextBuffer : public ComObject<ID3DXBuffer>
{
public:
    explicit TextBuffer(const std::string& text);

    void* GetBufferPointer() override { return bytes.data(); }
    DWORD GetBufferSize() override { return static_cast<DWORD>(bytes.size()); }

private:
    std::vector<char> bytes;
};

}   // namespace YarrimD3D9
