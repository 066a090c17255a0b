#pragma once

#include <string>

#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

namespace YarrimVidlay
{
// A texture made from the contents of an image file through the GPU.
class Direct3D9Texture : public IVidlayTexture, public Direct3D9Resource
{
public:
    virtual ~Direct3D9Texture() {}
    void* get() override { return Direct3D9Resource::get(); }
    void release() override { Direct3D9Resource::release(); }
    std::string refusal() override { return why; }

protected:
    Direct3D9Texture() {}

    // The GPU writes the native texture, of type Native, through the
    // reference it is given; null when it made none. A texture made
    // before is released, not leaked.
    template <class Native>
    void createWith(void (IVidlayGPU::*make)(YarrimKeel::IBinaryData*, IVidlayTexture*&),
                    YarrimKeel::IBinaryData* contents)
    {
        Direct3D9Resource::release();
        IVidlayTexture* created = nullptr;
        (gpu->*make)(contents, created);
        handle = reinterpret_cast<Native*>(created);
        if (!contents)
            why = "there are no contents to make it from";
        else
            why = created ? "" : "the platform cannot read it as this kind of texture";
    }

private:
    std::string why;
};
}
