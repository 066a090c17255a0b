/*
 * Runs queued entries one at a time on a thread that run starts when there is none. One mutex
 * guards the queue and both flags; workArrived wakes the loop, and workDone wakes callers of wait.
 */
#include "platform/multithreading/Worker.h"

namespace YarrimMT
{

Worker::Worker()
    : executing(false)
    , stopping(false)
{
}

Worker::~Worker()
{
    release();
}

void Worker::run(ThreadParams* params)
{
    if (!params || !params->entry)
        return;
    std::lock_guard<std::mutex> lock(mutex);
    // Copied, so the caller's struct need not outlive the call; what its param points to must.
    pending.push_back(*params);
    if (!thread.joinable())
        thread = std::thread(&Worker::loop, this);
    workArrived.notify_one();
}

bool Worker::isBusy()
{
    std::lock_guard<std::mutex> lock(mutex);
    return executing || !pending.empty();
}

void Worker::wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    // An entry waiting for its own worker would never wake.
    if (std::this_thread::get_id() == thread.get_id())
        return;
    workDone.wait(lock, [this] { return !executing && pending.empty(); });
}

void Worker::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A thread cannot join itself, so a release from within an entry does nothing.
        if (!thread.joinable() || std::this_thread::get_id() == thread.get_id())
            return;
        stopping = true;
    }
    workArrived.notify_all();
    // Joined without the lock, which the loop needs to finish its queue.
    thread.join();
    std::lock_guard<std::mutex> lock(mutex);
    // Cleared so that a later run can start a fresh thread that waits for work.
    stopping = false;
}

void Worker::loop()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;)
    {
        workArrived.wait(lock, [this] { return stopping || !pending.empty(); });
        // Stopping still lets every entry handed over so far run.
        if (pending.empty())
            return;
        ThreadParams next = pending.front();
        pending.pop_front();
        executing = true;
        // The entry runs unlocked, so it may call run or isBusy on this worker; executing keeps
        // the worker busy meanwhile.
        lock.unlock();
        next.entry(next.param);
        lock.lock();
        executing = false;
        if (pending.empty())
            workDone.notify_all();
    }
}

}   // namespace YarrimMT
