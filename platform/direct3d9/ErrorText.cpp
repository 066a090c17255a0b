/*
 * Turns an HRESULT into its symbolic name or a one-sentence description. Both functions search one
 * constant table through find, so a row added there serves both, and they return pointers to
 * string literals that the caller must not free.
 */
#include "platform/direct3d9/ErrorText.h"

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/D3DX9Functions.h"

namespace
{

struct ErrorText
{
    HRESULT result;
    const char* name;
    const char* description;
};

const ErrorText texts[] = {
    {S_OK, "S_OK", "The operation completed successfully."},
    {E_FAIL, "E_FAIL", "An undetermined error occurred."},
    {E_INVALIDARG, "E_INVALIDARG", "An invalid parameter was passed to the returning function."},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY", "Not enough memory could be allocated to complete the call."},
    {D3DERR_INVALIDCALL, "D3DERR_INVALIDCALL", "The method call is invalid."},
    {D3DERR_NOTFOUND, "D3DERR_NOTFOUND", "The requested item was not found."},
    {D3DERR_NOTAVAILABLE, "D3DERR_NOTAVAILABLE", "This device does not support the queried technique."},
    {D3DERR_OUTOFVIDEOMEMORY, "D3DERR_OUTOFVIDEOMEMORY", "There is not enough display memory for the operation."},
    {D3DXERR_INVALIDDATA, "D3DXERR_INVALIDDATA", "The data is invalid."},
};

// Linear search that returns the first row with an equal result, or null when there is none. The
// pointer stays valid because the table is static.
const ErrorText* find(HRESULT result)
{
    for (const ErrorText& text : texts)
        if (text.result == result)
            return &text;
    return nullptr;
}

}   // namespace

const char* WINAPI DXGetErrorString(HRESULT result)
{
    const ErrorText* text = find(result);
    // A code outside the table, S_FALSE for instance, gives fixed text instead of null, so the
    // result can be printed without a check.
    return text ? text->name : "Unknown";
}

const char* WINAPI DXGetErrorDescription(HRESULT result)
{
    const ErrorText* text = find(result);
    return text ? text->description : "n/a";
}
