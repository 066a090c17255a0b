#include "diskward/FileHandler.h"
#include "diskward/FileHandlerTestSeam.h"
#include "diskward/ReadableFile.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <utility>

#include "foundation/Container.h"
#include "foundation/keel/BinaryData.h"
#include "foundation/mt/IMultithreading.h"
#include "foundation/mt/IWorker.h"
#include "foundation/mt/Multithreading.h"

namespace YarrimDiskward
{

using YarrimCollections::Container;
using YarrimCollections::IContainer;
using YarrimKeel::BinaryData;
using YarrimMT::ThreadParams;

namespace
{

// The worker never overwrites a cancellation: a cancelled job must be dropped
// without its callback even when its load finished after the request.
void storeUnlessCancelled(std::atomic<int>& state, int value)
{
    int seen = state.load();
    while (seen != FileHandler::CancelRequested && !state.compare_exchange_weak(seen, value))
    {
    }
}

std::atomic<void (*)(const FileHandler::HandlerParams&)> afterChunkForTests{nullptr};

void printStreamFailure(const std::ios_base::failure& failure, const char* what, const std::string& path)
{
    std::cout << "Caught an ios_base::failure.\n"
              << "Explanatory string: " << failure.what() << "\n";
    std::cout << what << path << '\n';
}

}   // namespace

void onAsyncChunkForTests(void (*afterChunk)(const FileHandler::HandlerParams& params))
{
    afterChunkForTests = afterChunk;
}

IContainer<FileHandler::AsyncHandlerParams>* FileHandler::_JobQueue = nullptr;
ThreadParams FileHandler::_loaderThreadParams = {&FileHandler::LoaderThreadStaticEntryPoint, nullptr};
ThreadParams FileHandler::_saverThreadParams = {&FileHandler::SaverThreadStaticEntryPoint, nullptr};

FileHandler::HandlerParams::HandlerParams()
    : data(nullptr)
    , progress(0)
    , isLoad(false)
    , state(Queued)
    , bufferSize(nullptr)
{
}

FileHandler::HandlerParams::~HandlerParams()
{
    delete data;
}

FileHandler::AsyncHandlerParams::AsyncHandlerParams()
    : owner(nullptr)
    , callback(nullptr)
{
}

FileHandler& FileHandler::getInstance()
{
    static FileHandler instance;
    return instance;
}

FileHandler::FileHandler()
    : currentJob(nullptr)
    , bufferSize(16777216)
    , syncBuffer(new char[bufferSize])
    , asyncBuffer(new char[bufferSize])
    , worker(nullptr)
    , multithreading(nullptr)
    , workerEntries(0)
    , delivering(nullptr)
{
    syncJob.data = new BinaryData();
    _JobQueue = new Container<AsyncHandlerParams>();
    _JobQueue->setup(10, 1.0f);
    multithreading = YarrimMT::Multithreading::getInstance();
    worker = multithreading->getWorker();
}

FileHandler::~FileHandler()
{
    // The worker may still be filling the asynchronous buffer or a job record.
    if (worker)
    {
        worker->release();
        worker = nullptr;
    }
    delete static_cast<Container<AsyncHandlerParams>*>(_JobQueue);
    _JobQueue = nullptr;
    delete[] syncBuffer;
    delete[] asyncBuffer;
    // syncJob releases its own data object.
}

bool FileHandler::load(std::string path, IBinaryData*& data)
{
    syncJob.bufferSize = &bufferSize;
    syncJob.data->setContent(syncBuffer);
    syncJob.path = path;
    // Nothing can watch or cancel a synchronous load: it reads in one go.
    if (!loadFile(syncJob, false))
        return false;
    data = new BinaryData(syncJob.data);
    return true;
}

char* FileHandler::loadString(std::string path)
{
    IBinaryData* data = nullptr;
    if (!getInstance().load(std::move(path), data))
        return nullptr;
    const unsigned long size = data->getContentSize();
    char* text = new char[size + 1];
    std::copy(data->getContentAsChar(), data->getContentAsChar() + size, text);
    text[size] = '\0';
    delete data;
    return text;
}

bool FileHandler::fileExists(std::string path)
{
    return ReadableFile::exists(path);
}

std::string FileHandler::extendFilename(std::string name, std::string suffix)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t separator = name.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return name + suffix;
    // Returned by name, so that it moves out instead of being copied.
    name.insert(dot, suffix);
    return name;
}

bool FileHandler::save(std::string path, IBinaryData*& data)
{
    syncJob.path = path;
    return saveFile(syncJob, data);
}

bool FileHandler::loadFile(HandlerParams& params, bool inChunks)
{
    std::cout << "FileHandler loading file " << params.path << '\n';
    // The one open is also the existence check.
    ReadableFile file(params.path);
    if (!file.isOpen())
    {
        std::cout << "FileHandler: File does not exist: " << params.path << '\n';
        return false;
    }
    try
    {
        const long long size = file.size();
        if (size < 0)
            throw std::ios_base::failure("the size of the file is unknown");
        if (static_cast<unsigned long long>(size) > *params.bufferSize)
        {
            std::cout << "FileHandler: Cannot increase LoadBuffer! Cannot Load file " << params.path << " with "
                      << (static_cast<unsigned long long>(size) >> 20) << " MB in size\n";
            return false;
        }
        params.data->setContentSize(static_cast<unsigned long>(size));
        char* content = params.data->getContentAsChar();

        long long offset = 0;
        if (inChunks)
        {
            const long long chunk = std::max<long long>(size / 100, 1);
            // Signed, so an empty file reads no chunk and loads as zero bytes.
            while (offset < size - chunk)
            {
                if (!file.readAt(content + offset, chunk, offset))
                    throw std::ios_base::failure("the file ended or could not be read");
                params.progress = static_cast<std::uint8_t>((offset * 100) / size);
                if (auto afterChunk = afterChunkForTests.load())
                    afterChunk(params);
                if (params.state == CancelRequested)
                    return false;
                offset += chunk;
            }
        }
        if (!file.readAt(content + offset, size - offset, offset))
            throw std::ios_base::failure("the file ended or could not be read");
        std::cout << "progress: 100 %\n";
        params.progress = 100;
        return true;
    }
    catch (const std::ios_base::failure& failure)
    {
        printStreamFailure(failure, "Exception opening/reading file", params.path);
        return false;
    }
}

bool FileHandler::saveFile(HandlerParams& params, IBinaryData* data)
{
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    std::cout << "FileHandler saving file " << params.path << '\n';
    if (!data || (!data->getContentAsChar() && data->getContentSize() > 0))
    {
        std::cout << "FileHandler: No data to save file " << params.path << '\n';
        return false;
    }
    try
    {
        file.open(params.path, std::ios::out | std::ios::binary | std::ios::trunc);
        file.write(data->getContentAsChar(), static_cast<std::streamsize>(data->getContentSize()));
        file.close();
        params.progress = 100;
        return true;
    }
    catch (const std::ios_base::failure& failure)
    {
        printStreamFailure(failure, "Exception opening/saving file", params.path);
        return false;
    }
}

FileHandler::AsyncHandlerParams* FileHandler::newJob(void* owner, const std::string& path,
                                                     void (*callback)(void*, IBinaryData*))
{
    AsyncHandlerParams* job = _JobQueue->append();
    if (!job)
        return nullptr;
    // A record comes back from the pool as its last job left it.
    job->owner = owner;
    job->callback = callback;
    HandlerParams& params = job->params;
    params.path = path;
    delete params.data;
    params.data = nullptr;
    params.progress = 0;
    params.isLoad = false;
    params.state = Queued;
    params.bufferSize = &bufferSize;
    return job;
}

void* FileHandler::loadAsync(void* owner, std::string path, void (*callback)(void*, IBinaryData*))
{
    if (!fileExists(path))
        return nullptr;
    AsyncHandlerParams* job = newJob(owner, path, callback);
    if (!job)
        return nullptr;
    job->params.data = new BinaryData();
    job->params.data->setContent(asyncBuffer);
    job->params.isLoad = true;
    return job;
}

void* FileHandler::saveAsync(void* owner, std::string path, void (*callback)(void*, IBinaryData*))
{
    // No data reaches a queued save; its worker reports that and fails.
    return newJob(owner, path, callback);
}

void FileHandler::update()
{
    _loaderThreadParams.param = this;
    _saverThreadParams.param = this;
    // The head is taken anew after each job: a callback may have queued,
    // cancelled or pumped in the meantime.
    AsyncHandlerParams* job = _JobQueue->first();
    while (job && walkQueue(this, job))
        job = _JobQueue->first();
}

void FileHandler::cancelJob(void* handle)
{
    _JobQueue->traverse(handle, &FileHandler::cancelJob);
}

void FileHandler::removeJob(AsyncHandlerParams* job)
{
    if (job == currentJob)
        currentJob = nullptr;
    _JobQueue->remove(job);
}

// Calls the job's callback and removes the job: once, even when the callback
// throws.
void FileHandler::deliver(AsyncHandlerParams* job)
{
    struct Delivered
    {
        FileHandler* handler;
        AsyncHandlerParams* job;
        ~Delivered()
        {
            handler->delivering = nullptr;
            handler->removeJob(job);
        }
    } delivered{this, job};
    if (job->callback)
    {
        delivering = job;
        job->callback(job->owner, job->params.data);
    }
}

bool FileHandler::walkQueue(void* handler, AsyncHandlerParams* job)
{
    FileHandler* self = static_cast<FileHandler*>(handler);
    // A callback that pumps the queue finds its own job at the head; it stays
    // there, untouched, until its delivery is over.
    if (job == self->delivering)
        return false;
    switch (job->params.state.load())
    {
        case Queued:
            job->params.state = Running;
            self->currentJob = job;
            ++self->workerEntries;
            self->worker->run(job->params.isLoad ? &_loaderThreadParams : &_saverThreadParams);
            return false;
        case Running:
            std::cout << "loading file " << job->params.path << " "
                      << static_cast<unsigned>(job->params.progress.load()) << "% done\n";
            return false;
        case Done:
            self->deliver(job);
            return true;
        case CancelRequested:
            // Until its worker has stopped, the record and the asynchronous
            // buffer are still in use: neither reuse them nor start the next job.
            if (job == self->currentJob && self->workerEntries > 0)
                return false;
            self->removeJob(job);
            return true;
        default:
            self->removeJob(job);
            return true;
    }
}

bool FileHandler::cancelJob(void* handle, AsyncHandlerParams* job)
{
    if (job != handle)
        return true;
    job->params.state = CancelRequested;
    return false;
}

// The final state store is the worker's last touch of the record: once the
// pump sees it, the record may be removed and reused.
void FileHandler::finishJob(AsyncHandlerParams* job, bool succeeded)
{
    storeUnlessCancelled(job->params.state, succeeded ? Done : Failed);
}

void FileHandler::loaderThread()
{
    AsyncHandlerParams* job = currentJob;
    if (!job)
        return;
    storeUnlessCancelled(job->params.state, Running);
    finishJob(job, loadFile(job->params, true));
}

void FileHandler::saverThread()
{
    AsyncHandlerParams* job = currentJob;
    if (!job)
        return;
    storeUnlessCancelled(job->params.state, Running);
    finishJob(job, saveFile(job->params, job->params.data));
}

unsigned FileHandler::LoaderThreadStaticEntryPoint(void* handler)
{
    FileHandler* self = static_cast<FileHandler*>(handler);
    self->loaderThread();
    --self->workerEntries;
    return 0;
}

unsigned FileHandler::SaverThreadStaticEntryPoint(void* handler)
{
    FileHandler* self = static_cast<FileHandler*>(handler);
    self->saverThread();
    --self->workerEntries;
    return 0;
}

}   // namespace YarrimDiskward
