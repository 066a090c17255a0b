/*
 * Exercises the worker that runs entry functions on a thread of its own, in the order they were
 * handed over. Entries receive a Tagged, which leads to a shared Record where they note their
 * thread and tag. A Gate can hold an entry in the middle, so a test can look at the worker while
 * it is certainly busy. Once wait or release has returned, the test compares the record with what
 * it handed over.
 */
#include "foundation/mt/IMultithreading.h"
#include "foundation/mt/IWorker.h"
#include "foundation/mt/Multithreading.h"

#include <gtest/gtest.h>

#include "platform/ExpectNotImplemented.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using YarrimMT::IWorker;
using YarrimMT::Multithreading;
using YarrimMT::ThreadParams;

namespace
{

// Holds entries back until the test opens it.
class Gate
{
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        opened = true;
        changed.notify_all();
    }
    // Counts itself in before blocking, so awaitWaiter can tell that an entry has arrived. The
    // gate stays open once opened: a single open lets the held entry and those after it through.
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++waiting;
        changed.notify_all();
        changed.wait(lock, [this] { return opened; });
    }
    void awaitWaiter()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return waiting > 0; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
    int waiting = 0;
};

// What one entry call saw.
struct Call
{
    std::thread::id thread;
    int tag;
};

// Shared by the test thread and the entries. The mutex guards calls; the two atomics are touched
// outside it so that overlapping entries can be noticed. A null gate means that entries do not
// stop.
struct Record
{
    Gate* gate = nullptr;
    std::mutex mutex;
    std::vector<Call> calls;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
};

struct Tagged
{
    Record* record;
    int tag;
};

unsigned recordingEntry(void* param)
{
    Tagged* tagged = static_cast<Tagged*>(param);
    Record* record = tagged->record;
    // fetch_add returns the count before the addition: 0 for an entry running alone, 1 or more if
    // another has not finished.
    if (record->inside.fetch_add(1) != 0)
        record->overlapped = true;
    // Held before anything is recorded, so calls stays empty while the gate is shut.
    if (record->gate)
        record->gate->pass();
    {
        std::lock_guard<std::mutex> lock(record->mutex);
        record->calls.push_back({std::this_thread::get_id(), tagged->tag});
    }
    record->inside.fetch_sub(1);
    return 0;
}

std::vector<int> tagsOf(Record& record)
{
    std::lock_guard<std::mutex> lock(record.mutex);
    std::vector<int> tags;
    for (const Call& call : record.calls)
        tags.push_back(call.tag);
    return tags;
}

class WorkerTest : public ::testing::Test
{
protected:
    // The test's local variables are already gone here, so a test must wait for its entries itself
    // before its Record, Gate and Tagged objects end.
    void TearDown() override { worker->release(); }
    IWorker* worker = Multithreading::getInstance()->getWorker();
};

}   // namespace

TEST(Multithreading, OneServiceHandsOutSeparateWorkers)
{
    EXPECT_EQ(Multithreading::getInstance(), Multithreading::getInstance());
    IWorker* first = Multithreading::getInstance()->getWorker();
    IWorker* second = Multithreading::getInstance()->getWorker();
    EXPECT_NE(nullptr, first);
    EXPECT_NE(first, second);
}

TEST(Multithreading, UnusedOperationsSayTheyAreNotImplemented)
{
    YarrimMT::IMultithreading* service = Multithreading::getInstance();
    expectNotImplemented({
        [service] { service->createThread(); },
        [service] { service->createJobQueue(); },
        [service] { service->createCriticalSection(); },
        [service] { service->getProcessorCount(); },
    });
}

TEST_F(WorkerTest, RunsTheEntryOnAnotherThreadWithoutWaitingForIt)
{
    Gate gate;
    Record record;
    record.gate = &gate;
    Tagged tagged{&record, 7};
    ThreadParams params{&recordingEntry, &tagged};

    worker->run(&params);
    // run has returned although the entry is held at the gate.
    gate.awaitWaiter();
    EXPECT_TRUE(worker->isBusy());
    EXPECT_TRUE(tagsOf(record).empty());

    gate.open();
    worker->wait();
    EXPECT_FALSE(worker->isBusy());
    ASSERT_EQ(std::vector<int>{7}, tagsOf(record));
    // Read without the mutex, since wait has returned and no entry is left to add calls.
    EXPECT_NE(std::this_thread::get_id(), record.calls[0].thread);
}

TEST_F(WorkerTest, RunsEntriesOneAtATimeInTheOrderGiven)
{
    Gate gate;
    Record record;
    record.gate = &gate;
    // Filled completely before any address is handed out, because push_back may move the elements.
    std::vector<Tagged> tags;
    for (int i = 0; i < 20; ++i)
        tags.push_back({&record, i});
    for (Tagged& tagged : tags)
    {
        // This object ends with each pass of the loop, while the first entry holds up the rest at
        // the gate. The worker therefore has to take the contents during run.
        ThreadParams params{&recordingEntry, &tagged};
        worker->run(&params);
    }
    gate.awaitWaiter();
    gate.open();
    worker->wait();

    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(i);
    EXPECT_EQ(expected, tagsOf(record));
    EXPECT_FALSE(record.overlapped);
    for (const Call& call : record.calls)
        EXPECT_EQ(record.calls[0].thread, call.thread);
}

TEST_F(WorkerTest, TakesEntryAndParamWhenRunIsCalled)
{
    // The file handler rewrites its static parameters before each run.
    Gate gate;
    Record record;
    record.gate = &gate;
    Tagged first{&record, 1};
    Tagged second{&record, 2};
    ThreadParams params{&recordingEntry, &first};
    worker->run(&params);
    gate.awaitWaiter();
    // The first entry is still at the gate, so this second one is waiting when param changes
    // below. It must still run with tag 1.
    worker->run(&params);
    params.param = &second;
    gate.open();
    worker->wait();
    EXPECT_EQ((std::vector<int>{1, 1}), tagsOf(record));
}

TEST_F(WorkerTest, ReleaseFinishesHandedOverEntriesAndJoins)
{
    Record record;
    std::vector<Tagged> tags = {{&record, 1}, {&record, 2}, {&record, 3}};
    for (Tagged& tagged : tags)
    {
        ThreadParams params{&recordingEntry, &tagged};
        worker->run(&params);
    }
    // There is no wait before this: release itself has to let all three entries finish.
    worker->release();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), tagsOf(record));
    EXPECT_FALSE(worker->isBusy());
    worker->release();

    // A released worker takes work again on a fresh thread.
    Tagged again{&record, 4};
    ThreadParams params{&recordingEntry, &again};
    worker->run(&params);
    worker->release();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), tagsOf(record));
}

TEST_F(WorkerTest, IgnoresMissingParamsOrEntry)
{
    ThreadParams noEntry{nullptr, nullptr};
    worker->run(nullptr);
    worker->run(&noEntry);
    EXPECT_FALSE(worker->isBusy());
    worker->wait();
}

namespace
{

struct SelfCall
{
    IWorker* worker;
    std::atomic<bool> returned{false};
};

// Runs on the worker's own thread, where waiting for the current entry or joining the thread would
// block for good. Setting returned shows that both calls came back.
unsigned waitAndReleaseFromInside(void* param)
{
    SelfCall* call = static_cast<SelfCall*>(param);
    call->worker->wait();
    call->worker->release();
    call->returned = true;
    return 0;
}

}   // namespace

TEST_F(WorkerTest, WaitAndReleaseFromItsOwnEntryDoNotDeadlock)
{
    SelfCall call{worker};
    ThreadParams params{&waitAndReleaseFromInside, &call};
    worker->run(&params);
    // Called from the test thread, this one does wait for the entry, so returned can be checked
    // and call outlives its use.
    worker->release();
    EXPECT_TRUE(call.returned);
}
