/*
 * Contract with a single action: the holder calls fire() without knowing what it sets off.
 */
#pragma once

namespace YarrimPT
{
class ITrigger
{
public:
    virtual ~ITrigger() {}

    virtual void fire() = 0;

protected:
    ITrigger() {}
    ITrigger(const ITrigger&) {}
    ITrigger& operator=(const ITrigger&) { return *this; }
};
}
