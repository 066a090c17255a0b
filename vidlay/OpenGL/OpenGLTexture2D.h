/*
 * Gives the protected load a public way in, through create.
 */
#pragma once

#include "vidlay/OpenGL/OpenGLTexture.h"

namespace YarrimVidlay
{
// A 2D texture.
class OpenGLTexture2D : public OpenGLTexture
{
public:
    OpenGLTexture2D();
    virtual ~OpenGLTexture2D();
    void create(YarrimKeel::IBinaryData* data) override;
};
}
