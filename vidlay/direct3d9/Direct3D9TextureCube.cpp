/*
 * Makes a cube texture through createWith, counting six square faces by the image's width alone.
 */
#include "vidlay/direct3d9/Direct3D9TextureCube.h"

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
void Direct3D9TextureCube::create(YarrimKeel::IBinaryData* contents)
{
    createWith<IDirect3DCubeTexture9>(&IVidlayGPU::CreateCubeTextureFromMem, Direct3D9TextureKind::Cube, contents);
}
}
