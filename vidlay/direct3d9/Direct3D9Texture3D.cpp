/*
 * Makes a volume texture through createWith; Volume makes the count include depth, halved per
 * level.
 */
#include "vidlay/direct3d9/Direct3D9Texture3D.h"

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
void Direct3D9Texture3D::create(YarrimKeel::IBinaryData* contents)
{
    createWith<IDirect3DVolumeTexture9>(&IVidlayGPU::Create3DTextureFromMem, Direct3D9TextureKind::Volume, contents);
}
}
