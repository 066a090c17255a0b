#pragma once

#include <cstdint>

namespace YarrimVidlay
{
// Numbering of Direct3D 9's vertex element fields, so that a table can be
// handed to either back-end unchanged.
enum _VidlayDECLTYPE
{
    VidlayDECLTYPE_FLOAT1 = 0,
    VidlayDECLTYPE_FLOAT2 = 1,
    VidlayDECLTYPE_FLOAT3 = 2,
    VidlayDECLTYPE_FLOAT4 = 3,
    VidlayDECLTYPE_UNUSED = 17
};

enum _VidlayDECLMETHOD
{
    VidlayDECLMETHOD_DEFAULT = 0
};

enum _VidlayDECLUSAGE
{
    VidlayDECLUSAGE_POSITION = 0,
    VidlayDECLUSAGE_NORMAL = 3,
    VidlayDECLUSAGE_TEXCOORD = 5
};

// Stream of the end marker that closes every declaration table.
const std::uint16_t VidlayDECL_END_STREAM = 0xFF;

// One element of a vertex declaration table, laid out as Direct3D 9's.
struct _VidlayVERTEXELEMENT
{
    std::uint16_t Stream;
    std::uint16_t Offset;
    std::uint8_t Type;
    std::uint8_t Method;
    std::uint8_t Usage;
    std::uint8_t UsageIndex;
};

static_assert(sizeof(_VidlayVERTEXELEMENT) == 8, "a vertex element is 8 bytes");
}
