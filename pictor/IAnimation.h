#pragma once

namespace YarrimPT
{
// No virtual destructor: animations live until the process ends and are
// never deleted through this interface.
class IAnimation
{
public:
    // True once the animation has ended.
    virtual bool calculate(double time) = 0;
    virtual double getDuration() = 0;

protected:
    IAnimation() {}
    IAnimation(const IAnimation&) {}
    IAnimation& operator=(const IAnimation&) { return *this; }
    ~IAnimation() {}
};
}
