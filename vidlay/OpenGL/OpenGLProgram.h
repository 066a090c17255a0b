#pragma once

namespace YarrimVidlay
{
// The GL program an effect renders with and the locations of its uniforms,
// looked up once after linking rather than at every draw.
struct OpenGLProgram
{
    unsigned int name = 0;
    int viewproj = -1;
    int matWorld = -1;
    int colorMap = -1;
};
}
