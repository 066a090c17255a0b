#pragma once

namespace YarrimMT
{

// A lock; declared for completeness of the library, nothing uses it.
class ICriticalSection
{
public:
    virtual ~ICriticalSection() {}
    virtual void initialize() = 0;
    virtual void enter() = 0;
    virtual bool tryEnter() = 0;
    virtual void leave() = 0;
    virtual void release() = 0;

protected:
    ICriticalSection() {}
    ICriticalSection(const ICriticalSection&) {}
    ICriticalSection& operator=(const ICriticalSection&) { return *this; }
};

}   // namespace YarrimMT
