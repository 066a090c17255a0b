/*
 * Starts a placement with an empty path, no model and zero vectors, scale included.
 */
#include "pictor/Transformable3DReference.h"

namespace YarrimPT
{
Transformable3DReference::Transformable3DReference()
    : type(0)
    , path()
    , position(0, 0, 0)
    , scale(0, 0, 0)
    , rotation(0, 0, 0)
    , transformable(nullptr)
{
}

Transformable3DReference::~Transformable3DReference() {}
}
