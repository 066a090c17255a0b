#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "diskward/FileHandlerTestSeam.h"

// Holds asynchronous loads on their worker after each chunk they read, for
// as long as the gate lives and is not opened: the test lets the worker read
// one chunk more at a time.
class ChunkGate
{
public:
    ChunkGate()
    {
        {
            std::lock_guard<std::mutex> lock(shared().mutex);
            shared().closeAfresh();
        }
        YarrimDiskward::onAsyncChunkForTests(&ChunkGate::arrive);
    }
    ~ChunkGate()
    {
        open();
        YarrimDiskward::onAsyncChunkForTests(nullptr);
    }
    ChunkGate(const ChunkGate&) = delete;
    ChunkGate& operator=(const ChunkGate&) = delete;

    // True once the worker stands behind its next chunk; false when over()
    // holds first, or after 20 s.
    bool waitForWorker(const std::function<bool()>& over = [] { return false; })
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::unique_lock<std::mutex> lock(shared().mutex);
        while (!shared().held || shared().arrivals == seen)
        {
            if (over() || std::chrono::steady_clock::now() > deadline)
                return false;
            shared().changed.wait_for(lock, std::chrono::milliseconds(1));
        }
        seen = shared().arrivals;
        return true;
    }

    // Lets the held worker read its next chunk.
    void letGo()
    {
        std::lock_guard<std::mutex> lock(shared().mutex);
        ++shared().passes;
        shared().changed.notify_all();
    }

    // Lets the worker read on without stopping.
    void open()
    {
        std::lock_guard<std::mutex> lock(shared().mutex);
        shared().closed = false;
        shared().changed.notify_all();
    }

private:
    // Outlives every gate: a worker may still be on its way out of arrive().
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
        bool held = false;
        int arrivals = 0;
        int passes = 0;

        void closeAfresh()
        {
            closed = true;
            held = false;
            arrivals = 0;
            passes = 0;
        }
    };

    static Shared& shared()
    {
        static Shared state;
        return state;
    }

    static void arrive(const YarrimDiskward::FileHandler::HandlerParams&)
    {
        Shared& state = shared();
        std::unique_lock<std::mutex> lock(state.mutex);
        ++state.arrivals;
        state.held = true;
        state.changed.notify_all();
        state.changed.wait(lock, [&] { return !state.closed || state.passes > 0; });
        if (state.closed)
            --state.passes;
        state.held = false;
    }

    int seen = 0;
};
