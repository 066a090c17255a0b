#include "vidlay/OpenGL/OpenGLTexture.h"

#include <GL/glew.h>
#include <SOIL/SOIL.h>

#include "vidlay/OpenGL/DecodedImage.h"
#include "vidlay/OpenGL/HDRFileCheck.h"
#include "vidlay/OpenGL/ImageFileCheck.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"
#include "vidlay/OpenGL/OpenGLTextureCache.h"
#include "vidlay/TextureBudget.h"

namespace YarrimVidlay
{
namespace
{
const unsigned int soilFlags = SOIL_FLAG_DDS_LOAD_DIRECT;

// SOIL uploads rows as tightly packed as the file holds them; with GL's
// default alignment of 4 a row of 63 grey texels would be read as 64.
class TightUnpacking
{
public:
    TightUnpacking()
    {
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &previous);
        CHECK_GL_ERROR();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        CHECK_GL_ERROR();
    }
    ~TightUnpacking()
    {
        glPixelStorei(GL_UNPACK_ALIGNMENT, previous);
        CHECK_GL_ERROR();
    }
    TightUnpacking(const TightUnpacking&) = delete;
    TightUnpacking& operator=(const TightUnpacking&) = delete;

private:
    GLint previous = 4;
};

unsigned long largestTextureSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    CHECK_GL_ERROR();
    return side > 0 ? static_cast<unsigned long>(side) : 0;
}
}

OpenGLTexture::OpenGLTexture()
    : cache(nullptr)
    , budget(nullptr)
    , ownsTexture(false)
{
}

OpenGLTexture::~OpenGLTexture() {}

void* OpenGLTexture::get()
{
    return OpenGLResource::get();
}

void OpenGLTexture::release()
{
    if (!ownsTexture)
        return;
    ownsTexture = false;
    if (cache && !cache->letGo(name))
        return;
    if (budget)
        budget->refund(name);
    glDeleteTextures(1, &name);
    CHECK_GL_ERROR();
}

std::string OpenGLTexture::refusal()
{
    return why;
}

void OpenGLTexture::setCache(OpenGLTextureCache* cache)
{
    this->cache = cache;
}

void OpenGLTexture::setBudget(TextureBudget* budget)
{
    this->budget = budget;
}

void OpenGLTexture::load(YarrimKeel::IBinaryData* data)
{
    release();
    const unsigned char* contents = data ? reinterpret_cast<const unsigned char*>(data->getContentAsChar()) : nullptr;
    unsigned long size = data ? data->getContentSize() : 0;
    unsigned int shared = cache && contents ? cache->share(contents, size) : 0;
    if (shared)
    {
        why.clear();
        name = shared;
        ownsTexture = true;
        return;
    }
    why = imageRefusal(contents, size, largestTextureSide());
    // Known from the header: a texture past the budget is never decoded.
    std::uint64_t texelBytes = why.empty() ? imageTexelBytes(contents, size) : 0;
    if (why.empty() && budget)
        why = budget->refusal(texelBytes);
    name = why.empty() ? upload(contents, size) : 0;
    CHECK_GL_ERROR();
    ownsTexture = name != 0;
    if (ownsTexture && budget)
        budget->charge(name, texelBytes);
    if (cache && ownsTexture)
        cache->keep(name, contents, size);
}

unsigned int OpenGLTexture::upload(const unsigned char* contents, unsigned long size)
{
    TightUnpacking unpacking;
    // SOIL decodes what it reads, as it always has: the texels are its own.
    // Its old decoders are not safe on every file the check lets pass, so
    // the current stb_image first shows a file other than a DDS sound (and
    // lets go of its texels before SOIL holds its own). SOIL's HDR reader
    // reads past headers that the current one reads soundly, to the same
    // texels, so HDR files, and what SOIL cannot read, such as 16-bit PNG
    // or GIF, are handed over as the current one's texels.
    bool dds = isDDS(contents, size), soilReads = !isHDR(contents, size);
    if (!dds && soilReads && !DecodedImage().decode(contents, size))
    {
        why = "it cannot be decoded";
        return 0;
    }
    unsigned int made = 0;
    if (soilReads)
        made = SOIL_load_OGL_texture_from_memory(contents, static_cast<int>(size), SOIL_LOAD_AUTO, SOIL_CREATE_NEW_ID,
                                                 soilFlags);
    DecodedImage image;
    if (!made && !dds && image.decode(contents, size))
        made = SOIL_create_OGL_texture(image.texels(), image.width(), image.height(), image.channels(),
                                       SOIL_CREATE_NEW_ID, soilFlags);
    if (!made)
        why = "the loader cannot read it";
    return made;
}
}
