#pragma once

#include <cstdint>

#include "pictor/Model.h"

namespace YarrimPT
{
// Records of a skinned mesh; nothing reads them yet.
struct SkinVertex
{
    std::uint32_t first;
    std::uint32_t second;
};

struct SkinWeights
{
    std::uint32_t weight;
};

// A model whose surface would follow a skeleton; not drawn yet.
class ModelSkinning : public Model
{
public:
    ModelSkinning();
    virtual ~ModelSkinning();

    void render() override;
};
}
