#pragma once

// The platform's own Direct3D 9, D3DX 9 and error-text library, found in
// place of the stand-in's header of the same name.
#include <windows.h>

#include <d3d9.h>
#include <d3dx9.h>
#include <dxerr9.h>

// The error-text library of this SDK names its calls with the version.
#define DXGetErrorString DXGetErrorString9
#define DXGetErrorDescription DXGetErrorDescription9
