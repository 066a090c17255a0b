#pragma once

#include <string>

namespace YarrimPT
{
// The material of a model: its colour-map texture and the kind of texture.
struct Material
{
    static const int noType = -1;

    std::string label;
    std::string texturePath;   // relative to the working directory
    int type = noType;   // 0 = "2D", 1 = "3D", 2 = "Cube"
};
}
