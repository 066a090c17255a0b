#pragma once

namespace YarrimMT
{

// A unit of work; declared for completeness of the library, nothing uses it.
class IJob
{
public:
    virtual ~IJob() {}
    virtual void execute() = 0;
    virtual bool isDone() = 0;

protected:
    IJob() {}
    IJob(const IJob&) {}
    IJob& operator=(const IJob&) { return *this; }
};

}   // namespace YarrimMT
