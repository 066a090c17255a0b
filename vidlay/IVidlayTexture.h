#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayResource.h"

namespace YarrimVidlay
{
class IVidlayTexture : public IVidlayResource
{
public:
    virtual ~IVidlayTexture() {}
    virtual void create(YarrimKeel::IBinaryData* fileContents) = 0;
    // Why the last create made no texture of the file, in a few words;
    // empty when it made one or cannot tell.
    virtual std::string refusal() { return ""; }

protected:
    IVidlayTexture() {}
    IVidlayTexture(const IVidlayTexture& other)
        : IVidlayResource(other)
    {
    }
    IVidlayTexture& operator=(const IVidlayTexture&) { return *this; }
};
}
