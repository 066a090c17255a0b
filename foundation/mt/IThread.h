#pragma once

#include "foundation/mt/ThreadParams.h"

namespace YarrimMT
{

// A plain thread; declared for completeness of the library, nothing uses it.
class IThread
{
public:
    virtual ~IThread() {}
    virtual void start(ThreadParams* params) = 0;
    virtual void join() = 0;
    virtual void detach() = 0;
    virtual bool isRunning() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void setPriority(int priority) = 0;
    virtual unsigned long getId() = 0;

protected:
    IThread() {}
    IThread(const IThread&) {}
    IThread& operator=(const IThread&) { return *this; }
};

}   // namespace YarrimMT
