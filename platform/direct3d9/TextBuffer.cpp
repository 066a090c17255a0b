#include "platform/direct3d9/TextBuffer.h"

namespace YarrimD3D9
{

TextBuffer::TextBuffer(const std::string& text)
    : ComObject<ID3DXBuffer>("Buffer")
    , bytes(text.c_str(), text.c_str() + text.size() + 1)
{
}

}   // namespace YarrimD3D9
