#pragma once

#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
class ITransformable3D;

// One model placement of the universe: which model file, where, how turned and
// how scaled. The renderable factory makes the model and links it back in
// `transformable`, through which the animations move it.
class Transformable3DReference
{
public:
    static const int maxPathLength = 127;

    Transformable3DReference();
    virtual ~Transformable3DReference();

    int type;   // 0 = model, the only kind
    char path[maxPathLength + 1];   // relative to the model folder, NUL-terminated
    YarrimVidlay::VidlayVECTOR3 position;
    YarrimVidlay::VidlayVECTOR3 scale;
    YarrimVidlay::VidlayVECTOR3 rotation;
    ITransformable3D* transformable;   // null until the factory has made the model
};
}
