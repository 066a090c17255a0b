#pragma once

#include "foundation/mt/IJob.h"

namespace YarrimMT
{

// A queue of jobs; declared for completeness of the library, nothing uses it.
class IJobQueue
{
public:
    virtual ~IJobQueue() {}
    virtual void push(IJob* job) = 0;
    virtual IJob* pop() = 0;
    virtual int count() = 0;
    virtual bool isEmpty() = 0;
    virtual void clear() = 0;

protected:
    IJobQueue() {}
    IJobQueue(const IJobQueue&) {}
    IJobQueue& operator=(const IJobQueue&) { return *this; }
};

}   // namespace YarrimMT
