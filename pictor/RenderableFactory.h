#pragma once

#include <string>

#include "pictor/IRenderable.h"
#include "pictor/Transformable3DReference.h"

namespace YarrimPT
{
// Turns a model reference of the universe into a renderable: reads the model
// file, puts the model on the GPU, places it and links it back into the
// reference.
class RenderableFactory
{
public:
    typedef IRenderable* (*Creator)(Transformable3DReference* reference);

    RenderableFactory();
    virtual ~RenderableFactory();

    // Null, after one line, when the reference's model cannot be made; the
    // reference then keeps no model.
    IRenderable* createFromTransformable3DReference(Transformable3DReference* reference);

    // Prefixed to every model path as it stands, with no separator added.
    static std::string ModelFolder;

private:
    static const int creatorCount = 1;

    static IRenderable* createModelFromReference(Transformable3DReference* reference);

    Creator creators[creatorCount];
};
}
