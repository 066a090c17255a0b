/*
 * Copies the text's bytes, so the buffer does not depend on the string passed in.
 */
#include "platform/direct3d9/TextBuffer.h"

namespace YarrimD3D9
{

TextBuffer::TextBuffer(const std::string& text)
    : ComObject<ID3DXBuffer>("Buffer")
    , bytes(text.begin(), text.end())
{
}

}   // namespace YarrimD3D9
