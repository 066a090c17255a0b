#pragma once

#include "pictor/Animation.h"

namespace YarrimPT
{
// Reserved kind of animation: calculate and initialize are left to a subclass.
class Skinning : public Animation
{
protected:
    Skinning();
    virtual ~Skinning();
};
}
