/*
 * Extends the engine interface with one call that takes a scene, so callers can hold both engine
 * and scene behind abstract types.
 */
#pragma once

#include "foundation/keel/IEngine.h"
#include "pictor/IScene.h"

namespace YarrimPT
{
class IPictor : public YarrimKeel::IEngine
{
public:
    virtual ~IPictor() {}

    virtual void setScene(IScene* scene) = 0;

protected:
    IPictor() {}
    IPictor(const IPictor& other)
        : YarrimKeel::IEngine(other)
    {
    }
    IPictor& operator=(const IPictor& other)
    {
        YarrimKeel::IEngine::operator=(other);
        return *this;
    }
};
}
