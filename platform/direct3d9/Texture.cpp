/*
 * Builds a texture's description and one surface per level up front, then answers level queries
 * from them. The texture owns the surfaces, while their AddRef and Release come back to the
 * texture's own count.
 */
#include "platform/direct3d9/Texture.h"

#include "platform/direct3d9/MipChain.h"

namespace YarrimD3D9
{

Texture::Texture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool)
    : ComObject<IDirect3DTexture9>("Texture")
{
    made.kind = "Texture";
    made.width = width;
    made.height = height;
    made.depth = 1;
    made.levels = levels ? levels : fullMipChain(width, height);
    made.format = format;
    made.usage = usage;
    made.pool = pool;
    for (UINT level = 0; level < made.levels; ++level)
    {
        D3DSURFACE_DESC description = {};
        description.Format = format;
        description.Type = D3DRTYPE_SURFACE;
        description.Usage = usage;
        description.Pool = pool;
        description.Width = levelSize(width, level);
        description.Height = levelSize(height, level);
        // The surface gets a plain pointer back to its owner; a counted one would form a cycle
        // that keeps the texture from ever being freed.
        surfaces.push_back(std::make_unique<Surface>(description, static_cast<IDirect3DTexture9*>(this)));
    }
}

Texture::~Texture()
{
    // Empty unless countIn ran, so a texture that was not counted leaves the total alone.
    if (counted)
        --counted->defaultPoolTextures;
}

// Call it at most once per texture, since the destructor subtracts only one. The shared pointer
// keeps the device state alive for that.
void Texture::countIn(const std::shared_ptr<DeviceState>& device)
{
    counted = device;
    ++counted->defaultPoolTextures;
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* description)
{
    if (!description || level >= surfaces.size())
        return D3DERR_INVALIDCALL;
    *description = surfaces[level]->description();
    return S_OK;
}

// The reference added here lands on the texture, and the caller must release it.
HRESULT Texture::GetSurfaceLevel(UINT level, IDirect3DSurface9** surface)
{
    if (!surface || level >= surfaces.size())
        return D3DERR_INVALIDCALL;
    *surface = surfaces[level].get();
    (*surface)->AddRef();
    return S_OK;
}

TextureInfo Texture::info() const
{
    return made;
}

}   // namespace YarrimD3D9
