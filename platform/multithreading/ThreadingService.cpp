/*
 * Makes workers on request and keeps them until the service is destroyed; its other requests go to
 * throwNotImplemented.
 */
#include "platform/multithreading/ThreadingService.h"

#include "foundation/keel/NotImplemented.h"
#include "platform/multithreading/Worker.h"

namespace YarrimMT
{

ThreadingService::ThreadingService() {}

ThreadingService::~ThreadingService() {}

IThread* ThreadingService::createThread()
{
    YarrimKeel::throwNotImplemented();
}

IJobQueue* ThreadingService::createJobQueue()
{
    YarrimKeel::throwNotImplemented();
}

ICriticalSection* ThreadingService::createCriticalSection()
{
    YarrimKeel::throwNotImplemented();
}

// Each call adds a new worker. The returned pointer survives growth of the vector, which moves
// only the unique_ptr, and the caller must not delete it.
IWorker* ThreadingService::getWorker()
{
    std::lock_guard<std::mutex> lock(mutex);
    workers.emplace_back(new Worker());
    return workers.back().get();
}

unsigned ThreadingService::getProcessorCount()
{
    YarrimKeel::throwNotImplemented();
}

}   // namespace YarrimMT
