#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "foundation/IContainer.h"
#include "foundation/keel/IBinaryData.h"
#include "foundation/mt/ThreadParams.h"

namespace YarrimMT
{
class IMultithreading;
class IWorker;
}

namespace YarrimDiskward
{

using YarrimKeel::IBinaryData;

// The process-wide file service. Synchronous loads all read into one
// preallocated buffer and hand it out by pointer; asynchronous jobs are queued,
// run one at a time on a worker thread and completed by update() on the
// thread that pumps the queue.
class FileHandler
{
public:
    enum JobState
    {
        Queued = 0,
        Running = 1,
        Done = 2,
        Failed = 3,
        CancelRequested = 4
    };

    // One load or save. Its data object belongs to the record.
    struct HandlerParams
    {
        HandlerParams();
        ~HandlerParams();
        HandlerParams(const HandlerParams&) = delete;
        HandlerParams& operator=(const HandlerParams&) = delete;

        std::string path;
        IBinaryData* data;
        // Written by the worker, read by the pumping thread.
        std::atomic<std::uint8_t> progress;
        bool isLoad;
        // Written and read by both threads.
        std::atomic<int> state;
        std::uint32_t* bufferSize;
    };

    // One queued job; its address is the handle given to the caller.
    struct AsyncHandlerParams
    {
        AsyncHandlerParams();

        void* owner;
        void (*callback)(void* owner, IBinaryData* data);
        HandlerParams params;
    };

    static FileHandler& getInstance();

    // Reads the whole file. On success data is a new object (the caller's)
    // whose content is the synchronous buffer, valid until the next load.
    // On failure data is left as it was.
    bool load(std::string path, IBinaryData*& data);
    // The file as a new NUL-terminated text (release with delete[]), or null.
    static char* loadString(std::string path);
    // True for a regular file that can be opened for reading.
    bool fileExists(std::string path);
    // name with suffix in front of the extension of its last path component;
    // appended at the end when that component has no '.'.
    std::string extendFilename(std::string name, std::string suffix);
    // Writes data's content to path; false without data.
    bool save(std::string path, IBinaryData*& data);

    // Queue a load; null when the file cannot be opened or the queue is full.
    void* loadAsync(void* owner, std::string path, void (*callback)(void*, IBinaryData*));
    // Queue a save. It is given no data, so it writes nothing and fails.
    void* saveAsync(void* owner, std::string path, void (*callback)(void*, IBinaryData*));
    // Delivers finished jobs at the head of the queue, then starts the next
    // one or reports the running one. A callback may call it again: its own
    // job is delivered once.
    void update();
    void cancelJob(void* handle);

private:
    FileHandler();
    virtual ~FileHandler();
    FileHandler(const FileHandler&) = delete;
    FileHandler& operator=(const FileHandler&) = delete;

    // A synchronous load reads in one go; an asynchronous one in 100 chunks,
    // between which it reports its progress and sees a cancellation.
    bool loadFile(HandlerParams& params, bool inChunks);
    bool saveFile(HandlerParams& params, IBinaryData* data);
    AsyncHandlerParams* newJob(void* owner, const std::string& path, void (*callback)(void*, IBinaryData*));
    void removeJob(AsyncHandlerParams* job);
    void finishJob(AsyncHandlerParams* job, bool succeeded);
    void deliver(AsyncHandlerParams* job);

    void loaderThread();
    void saverThread();
    static unsigned LoaderThreadStaticEntryPoint(void* handler);
    static unsigned SaverThreadStaticEntryPoint(void* handler);
    static bool walkQueue(void* handler, AsyncHandlerParams* job);
    static bool cancelJob(void* handle, AsyncHandlerParams* job);

    AsyncHandlerParams* currentJob;
    std::uint32_t bufferSize;
    char* syncBuffer;
    char* asyncBuffer;
    YarrimMT::IWorker* worker;
    HandlerParams syncJob;
    YarrimMT::IMultithreading* multithreading;

    // Entries handed to the worker that have not returned yet. While one is
    // out, the record of the current job and the asynchronous buffer may
    // still be written.
    std::atomic<int> workerEntries;
    // The job whose callback runs; update() leaves it alone until then.
    AsyncHandlerParams* delivering;

    static YarrimCollections::IContainer<AsyncHandlerParams>* _JobQueue;
    static YarrimMT::ThreadParams _loaderThreadParams;
    static YarrimMT::ThreadParams _saverThreadParams;
};

}   // namespace YarrimDiskward
