#pragma once

#include <cstdint>
#include <string>

#include "pictor/IRenderable.h"
#include "pictor/Transformable3DReference.h"

namespace YarrimPT
{
// Turns a model reference of the universe into a renderable: reads the model
// file, puts the model on the GPU, places it and links it back into the
// reference. The vertices and indices of all the models one factory makes
// share one budget, so that a world naming a large model many times ends
// with models refused and not with the memory exhausted.
class RenderableFactory
{
public:
    typedef IRenderable* (*Creator)(RenderableFactory& factory, Transformable3DReference* reference);

    // Far above the bytes of any world the engine draws at speed, far below
    // what exhausts the machine: every byte is held twice, by the model and
    // by the GL.
    static constexpr std::uint64_t worldModelBytes = std::uint64_t(512) << 20;

    explicit RenderableFactory(std::uint64_t modelBytes = worldModelBytes);
    virtual ~RenderableFactory();

    // Null, after one line, when the reference's model cannot be made or
    // would pass the budget; the reference then keeps no model.
    IRenderable* createFromTransformable3DReference(Transformable3DReference* reference);

    // Prefixed to every model path as it stands, with no separator added.
    static std::string ModelFolder;

private:
    static const int creatorCount = 1;

    // Charges the model to the factory's budget.
    static IRenderable* createModelFromReference(RenderableFactory& factory, Transformable3DReference* reference);

    Creator creators[creatorCount];
    std::uint64_t modelByteBudget;
    std::uint64_t modelBytesTaken;
};
}
