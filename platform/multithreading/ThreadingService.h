#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/mt/IMultithreading.h"

namespace YarrimMT
{

class Worker;

// The service behind Multithreading::getInstance; it owns every worker it
// hands out and releases them when it is destroyed.
class ThreadingService : public IMultithreading
{
public:
    ThreadingService();
    ~ThreadingService() override;
    ThreadingService(const ThreadingService&) = delete;
    ThreadingService& operator=(const ThreadingService&) = delete;

    IThread* createThread() override;
    IJobQueue* createJobQueue() override;
    ICriticalSection* createCriticalSection() override;
    IWorker* getWorker() override;
    unsigned getProcessorCount() override;

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<Worker>> workers;
};

}   // namespace YarrimMT
