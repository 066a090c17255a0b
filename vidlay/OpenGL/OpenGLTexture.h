#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
class TextureBudget;
class OpenGLTextureCache;

// A GL texture made by SOIL from an image file's contents.
class OpenGLTexture : public IVidlayTexture, public OpenGLResource
{
public:
    virtual ~OpenGLTexture();
    void* get() override;
    // Deletes the GL texture unless a texture made from the same contents
    // still uses it; the name keeps its value. Once released, a texture
    // deletes nothing more: GL may have given that name to another.
    void release() override;
    std::string refusal() override;

    // Textures given one cache share the GL texture of identical contents.
    void setCache(OpenGLTextureCache* cache);
    // Textures given one budget hold no more texels together than it allows.
    void setBudget(TextureBudget* budget);

protected:
    OpenGLTexture();

    // Releases what was loaded before. The name becomes 0 for contents
    // that neither SOIL nor the current stb_image reads, that are not safe
    // to give them, or that would pass the budget.
    void load(YarrimKeel::IBinaryData* data);

private:
    unsigned int upload(const unsigned char* contents, unsigned long size);

    OpenGLTextureCache* cache;
    TextureBudget* budget;
    bool ownsTexture;   // the name is this texture's to release
    std::string why;
};
}
