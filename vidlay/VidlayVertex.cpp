/*
 * Describes the vertex layout to the GPU and keeps the resulting handle in one static that all
 * vertices share.
 */
#include "vidlay/VidlayVertex.h"

#include "vidlay/IVidlayGPU.h"

namespace YarrimVidlay
{
IVidlayVertexDeclaration* VidlayVertex::_pVertexDeclaration = nullptr;

void VidlayVertex::createDeclaration(IVidlayGPU* gpu)
{
    // Each element is three 4-byte floats, hence offsets 0, 12 and 24; they must follow the member
    // order of VidlayVertex.
    const _VidlayVERTEXELEMENT elements[] = {
        {0, 0, VidlayDECLTYPE_FLOAT3, VidlayDECLMETHOD_DEFAULT, VidlayDECLUSAGE_POSITION, 0},
        {0, 12, VidlayDECLTYPE_FLOAT3, VidlayDECLMETHOD_DEFAULT, VidlayDECLUSAGE_NORMAL, 0},
        {0, 24, VidlayDECLTYPE_FLOAT3, VidlayDECLMETHOD_DEFAULT, VidlayDECLUSAGE_TEXCOORD, 0},
        {VidlayDECL_END_STREAM, 0, VidlayDECLTYPE_UNUSED, 0, 0, 0},
    };
    gpu->CreateVertexDeclaration(elements, _pVertexDeclaration);
}

IVidlayVertexDeclaration* VidlayVertex::getDeclaration()
{
    return _pVertexDeclaration;
}
}
