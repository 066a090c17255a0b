/*
 * Makes a flat texture through createWith, counting one slice whatever depth the image has.
 */
#include "vidlay/direct3d9/Direct3D9Texture2D.h"

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
void Direct3D9Texture2D::create(YarrimKeel::IBinaryData* contents)
{
    createWith<IDirect3DTexture9>(&IVidlayGPU::Create2DTextureFromMem, Direct3D9TextureKind::Flat, contents);
}
}
