#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
// A GL texture made by SOIL from an image file's contents.
class OpenGLTexture : public IVidlayTexture, public OpenGLResource
{
public:
    virtual ~OpenGLTexture();
    void* get() override;
    // Deletes the GL texture; the name keeps its value.
    void release() override;
    std::string refusal() override;

protected:
    OpenGLTexture();

    // The name becomes 0 for contents SOIL cannot read or that are not
    // safe to give it.
    void load(YarrimKeel::IBinaryData* data);

private:
    unsigned int upload(const unsigned char* contents, unsigned long size);

    std::string why;
};
}
