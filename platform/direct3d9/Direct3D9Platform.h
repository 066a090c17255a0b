#pragma once

// Everything of Direct3D 9, D3DX 9 and the error-text library that the
// Direct3D 9 back-end calls.
#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/D3DX9Functions.h"
#include "platform/direct3d9/ErrorText.h"
#include "platform/direct3d9/ID3DXBuffer.h"
#include "platform/direct3d9/ID3DXEffect.h"
#include "platform/direct3d9/IDirect3D9.h"
#include "platform/direct3d9/IDirect3DCubeTexture9.h"
#include "platform/direct3d9/IDirect3DDevice9.h"
#include "platform/direct3d9/IDirect3DTexture9.h"
#include "platform/direct3d9/IDirect3DVolumeTexture9.h"
#include "platform/direct3d9/WindowsTypes.h"
