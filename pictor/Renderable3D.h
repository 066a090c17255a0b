#pragma once

#include "pictor/Renderable.h"
#include "pictor/Transformable3D.h"

namespace YarrimPT
{
// A renderable with a place in the world; render, getWorldMatrix, toString
// and type are left to the subclass.
class Renderable3D : public Transformable3D, public Renderable
{
protected:
    Renderable3D();
    virtual ~Renderable3D();
};
}
