#pragma once

#include "vidlay/OpenGL/OpenGL.h"

namespace YarrimVidlay
{
// OpenGL 3; a newer driver gets a 3.3 context.
class OpenGL3 : public OpenGL
{
public:
    OpenGL3();
    ~OpenGL3() override;
};
}
