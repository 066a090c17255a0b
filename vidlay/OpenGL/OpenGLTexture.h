#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
class OpenGLTextureCache;

// A GL texture made by SOIL from an image file's contents.
class OpenGLTexture : public IVidlayTexture, public OpenGLResource
{
public:
    virtual ~OpenGLTexture();
    void* get() override;
    // Deletes the GL texture unless a texture made from the same contents
    // still uses it; the name keeps its value.
    void release() override;
    std::string refusal() override;

    // Textures given one cache share the GL texture of identical contents.
    void setCache(OpenGLTextureCache* cache);

protected:
    OpenGLTexture();

    // The name becomes 0 for contents SOIL cannot read or that are not
    // safe to give it.
    void load(YarrimKeel::IBinaryData* data);

private:
    unsigned int upload(const unsigned char* contents, unsigned long size);

    OpenGLTextureCache* cache;
    bool sharing;   // counted as a user of the cached GL texture
    std::string why;
};
}
