#pragma once

namespace YarrimVidlay
{
// Pixel formats, in Direct3D 9's numbering.
enum _VidlayFORMAT
{
    VidlayFMT_UNKNOWN = 0,
    VidlayFMT_A8R8G8B8 = 21,
    VidlayFMT_X8R8G8B8 = 22
};

// Render states, in Direct3D 9's numbering.
enum _VidlayRENDERSTATETYPE
{
    VidlayRS_ZENABLE = 7,
    VidlayRS_CULLMODE = 22,
    VidlayRS_ALPHABLENDENABLE = 27,
    VidlayRS_STENCILENABLE = 52
};

// Resource types of textures, in Direct3D 9's numbering.
enum _VidlayTEXTURETYPE
{
    VidlayRTYPE_TEXTURE = 3,
    VidlayRTYPE_VOLUMETEXTURE = 4,
    VidlayRTYPE_CUBETEXTURE = 5
};

// Result of a native call; negative on failure.
typedef long VidlayRESULT;
}
