#pragma once

#include "pictor/Model.h"

namespace YarrimPT
{
// A model whose surface would blend between shapes; not drawn yet.
class ModelMorphing : public Model
{
public:
    ModelMorphing();
    virtual ~ModelMorphing();

    void render() override;
};
}
