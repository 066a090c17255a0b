#pragma once

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/IDirect3DSurface9.h"

namespace YarrimD3D9
{

// A surface of a size and format. A texture's level surface shares the
// reference count of its texture, as Direct3D's surfaces do; a surface
// without a container, such as a back buffer, counts for itself.
class Surface : public ComObject<IDirect3DSurface9>
{
public:
    Surface(const D3DSURFACE_DESC& description, IUnknown* container);

    ULONG AddRef() override;
    ULONG Release() override;
    ULONG references() const override;
    HRESULT GetDesc(D3DSURFACE_DESC* description) override;

    const D3DSURFACE_DESC& description() const { return desc; }

private:
    D3DSURFACE_DESC desc;
    IUnknown* container;
};

}   // namespace YarrimD3D9
