#pragma once

#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayResource.h"

namespace YarrimVidlay
{
class IVidlayTexture : public IVidlayResource
{
public:
    virtual ~IVidlayTexture() {}
    virtual void create(YarrimKeel::IBinaryData* fileContents) = 0;

protected:
    IVidlayTexture() {}
    IVidlayTexture(const IVidlayTexture& other)
        : IVidlayResource(other)
    {
    }
    IVidlayTexture& operator=(const IVidlayTexture&) { return *this; }
};
}
