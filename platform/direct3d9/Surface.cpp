/*
 * Sends a contained surface's AddRef and Release to its container, so holding one level keeps the
 * whole texture alive; without a container the surface uses its own count.
 */
#include "platform/direct3d9/Surface.h"

#include "platform/direct3d9/ObjectRegistry.h"

namespace YarrimD3D9
{

Surface::Surface(const D3DSURFACE_DESC& description, IUnknown* container)
    : ComObject<IDirect3DSurface9>("Surface")
    , desc(description)
    , container(container)
{
}

ULONG Surface::AddRef()
{
    return container ? container->AddRef() : ComObject<IDirect3DSurface9>::AddRef();
}

ULONG Surface::Release()
{
    return container ? container->Release() : ComObject<IDirect3DSurface9>::Release();
}

ULONG Surface::references() const
{
    if (!container)
        return ComObject<IDirect3DSurface9>::references();
    // The container is held only as an IUnknown, so the registry supplies the object that can
    // report its count; one it does not find reads as 0.
    ComObjectBase* owner = ObjectRegistry::find(container);
    return owner ? owner->references() : 0;
}

HRESULT Surface::GetDesc(D3DSURFACE_DESC* description)
{
    if (!description)
        return D3DERR_INVALIDCALL;
    *description = desc;
    return S_OK;
}

}   // namespace YarrimD3D9
