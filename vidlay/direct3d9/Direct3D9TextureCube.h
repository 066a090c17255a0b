#pragma once

#include "vidlay/direct3d9/Direct3D9Texture.h"

namespace YarrimVidlay
{
// A cube texture; its handle is null when the contents are no such image.
class Direct3D9TextureCube : public Direct3D9Texture
{
public:
    void create(YarrimKeel::IBinaryData* contents) override;
};
}
