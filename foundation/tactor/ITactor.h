/*
 * Gives the input engine a type of its own over IEngine; it declares no further operation, and
 * only derived classes can copy it.
 */
#pragma once

#include "foundation/keel/IEngine.h"

namespace YarrimTC
{

// The input engine.
class ITactor : public YarrimKeel::IEngine
{
public:
    virtual ~ITactor() {}

protected:
    ITactor() {}
    ITactor(const ITactor& other)
        : YarrimKeel::IEngine(other)
    {
    }
    ITactor& operator=(const ITactor&) { return *this; }
};

}   // namespace YarrimTC
