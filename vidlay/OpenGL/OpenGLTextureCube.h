#pragma once

#include "vidlay/OpenGL/OpenGLTexture.h"

namespace YarrimVidlay
{
// A cube texture; made from its file as every texture here is, SOIL
// choosing the GL target.
class OpenGLTextureCube : public OpenGLTexture
{
public:
    OpenGLTextureCube();
    virtual ~OpenGLTextureCube();
    void create(YarrimKeel::IBinaryData* data) override;
};
}
