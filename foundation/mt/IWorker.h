#pragma once

#include "foundation/mt/ThreadParams.h"

namespace YarrimMT
{

// One worker thread. Entries handed over by run are executed on it one at a
// time, in the order given.
class IWorker
{
public:
    virtual ~IWorker() {}
    // Hands params->entry(params->param) to the worker thread and returns at
    // once; entry and param are read during the call. Null params or a null
    // entry are ignored.
    virtual void run(ThreadParams* params) = 0;
    // True while an entry runs or waits to run.
    virtual bool isBusy() = 0;
    // Blocks until every entry handed over so far has returned.
    virtual void wait() = 0;
    // Lets every entry handed over so far finish, then ends and joins the
    // thread. Safe to call twice; a later run starts a new thread.
    virtual void release() = 0;

protected:
    IWorker() {}
    IWorker(const IWorker&) {}
    IWorker& operator=(const IWorker&) { return *this; }
};

}   // namespace YarrimMT
