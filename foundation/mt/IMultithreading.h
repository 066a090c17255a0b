#pragma once

namespace YarrimMT
{

class ICriticalSection;
class IJobQueue;
class IThread;
class IWorker;

// The threading service. Operations other than getWorker throw
// std::logic_error: nothing in the engine needs them.
class IMultithreading
{
public:
    virtual ~IMultithreading() {}
    virtual IThread* createThread() = 0;
    virtual IJobQueue* createJobQueue() = 0;
    virtual ICriticalSection* createCriticalSection() = 0;
    // A new worker of its own for each call. The service owns it (do not
    // delete it); IWorker::release ends its thread.
    virtual IWorker* getWorker() = 0;
    virtual unsigned getProcessorCount() = 0;

protected:
    IMultithreading() {}
    IMultithreading(const IMultithreading&) {}
    IMultithreading& operator=(const IMultithreading&) { return *this; }
};

}   // namespace YarrimMT
