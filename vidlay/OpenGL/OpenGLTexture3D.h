#pragma once

#include "vidlay/OpenGL/OpenGLTexture.h"

namespace YarrimVidlay
{
// A volume texture; made from its file as every texture here is, SOIL
// choosing the GL target.
class OpenGLTexture3D : public OpenGLTexture
{
public:
    OpenGLTexture3D();
    virtual ~OpenGLTexture3D();
    void create(YarrimKeel::IBinaryData* data) override;
};
}
