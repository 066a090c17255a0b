#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "foundation/mt/IWorker.h"

namespace YarrimMT
{

// One std::thread that runs the handed-over entries in order. The thread
// starts with the first run after construction or release.
class Worker : public IWorker
{
public:
    Worker();
    ~Worker() override;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void run(ThreadParams* params) override;
    bool isBusy() override;
    void wait() override;
    void release() override;

private:
    void loop();

    std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable workDone;
    std::deque<ThreadParams> pending;
    bool executing;
    bool stopping;
    std::thread thread;
};

}   // namespace YarrimMT
