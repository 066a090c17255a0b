#pragma once

#include "vidlay/OpenGL/OpenGL.h"

namespace YarrimVidlay
{
// OpenGL 4; a newer driver gets a 4.5 context. Not offered by the factory.
class OpenGL4 : public OpenGL
{
public:
    OpenGL4();
    ~OpenGL4() override;
};
}
