#pragma once

#include "platform/direct3d9/WindowsTypes.h"

// The symbolic name of a result, such as "D3DERR_INVALIDCALL".
const char* WINAPI DXGetErrorString(HRESULT result);
// One sentence describing a result.
const char* WINAPI DXGetErrorDescription(HRESULT result);
