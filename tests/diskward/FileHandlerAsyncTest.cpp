#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "diskward/FileHandler.h"
#include "tests/TempFolder.h"
#include "tests/diskward/ChunkGate.h"
#include "tests/diskward/PatternBytes.h"

using YarrimDiskward::FileHandler;
using YarrimKeel::IBinaryData;

namespace
{

typedef FileHandler::AsyncHandlerParams Job;

Job* job(void* handle)
{
    return static_cast<Job*>(handle);
}

// What the callbacks received, copied out of the shared asynchronous buffer.
struct Deliveries
{
    std::vector<std::string> contents;

    static void record(void* owner, IBinaryData* data)
    {
        static_cast<Deliveries*>(owner)->contents.emplace_back(data->getContentAsChar(), data->getContentSize());
    }
};

class FileHandlerAsyncTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { FileHandler::getInstance(); }

    // Jobs are delivered in order, so once a last job is delivered every
    // earlier one has left the queue and the next test starts with it empty.
    void TearDown() override
    {
        Deliveries last;
        void* handle = handler.loadAsync(&last, folder.write("last.txt", "last"), Deliveries::record);
        ASSERT_NE(handle, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !last.contents.empty(); }));
    }

    bool pumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            handler.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Leaves a few quiet updates for anything that should not come.
    void pumpSome()
    {
        for (int i = 0; i < 50; ++i)
        {
            handler.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    FileHandler& handler = FileHandler::getInstance();
    TempFolder folder;
    Deliveries got;
};

TEST_F(FileHandlerAsyncTest, SecondJobStartsInTheUpdateThatDeliversTheFirst)
{
    const std::string bytesA = patternBytes(2 * 1024 * 1024, 1);
    const std::string bytesB = patternBytes(5000, 2);
    ASSERT_NE(handler.loadAsync(&got, folder.write("a.bin", bytesA), Deliveries::record), nullptr);
    void* b = handler.loadAsync(&got, folder.write("b.bin", bytesB), Deliveries::record);
    ASSERT_NE(b, nullptr);

    handler.update();
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            if (!got.contents.empty())
                return true;
            EXPECT_EQ(job(b)->params.state, FileHandler::Queued) << "b started before a was delivered";
            return false;
        }));
    EXPECT_NE(job(b)->params.state, FileHandler::Queued);
    ASSERT_TRUE(pumpUntil([&] { return got.contents.size() == 2; }));
    EXPECT_TRUE(got.contents[0] == bytesA);
    EXPECT_TRUE(got.contents[1] == bytesB);
}

// The number that update reports for the running job, or -1 for none.
int reportedProgress(const std::string& out, const std::string& path)
{
    const std::string prefix = "loading file " + path + " ";
    const std::string suffix = "% done\n";
    if (out.rfind(prefix, 0) != 0 || out.size() <= prefix.size() + suffix.size() ||
        out.compare(out.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string number = out.substr(prefix.size(), out.size() - prefix.size() - suffix.size());
    if (number.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(number);
}

TEST_F(FileHandlerAsyncTest, UpdateReportsTheProgressOfTheRunningLoadFrom0To98)
{
    const std::string bytes = patternBytes(1024 * 1024, 5);
    const std::string path = folder.write("big.bin", bytes);
    ChunkGate gate;
    void* handle = handler.loadAsync(&got, path, Deliveries::record);
    ASSERT_NE(handle, nullptr);
    handler.update();

    // At every chunk the worker is held while the pump reports on it.
    std::vector<int> reports;
    while (gate.waitForWorker([&] { return job(handle)->params.state != FileHandler::Running; }))
    {
        testing::internal::CaptureStdout();
        handler.update();
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(reportedProgress(out, path), job(handle)->params.progress) << out;
        reports.push_back(reportedProgress(out, path));
        gate.letGo();
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 98);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    ASSERT_TRUE(pumpUntil([&] { return !got.contents.empty(); }));
    EXPECT_TRUE(got.contents[0] == bytes);
}

// What a completion callback does besides taking its content.
enum class InCallback
{
    Pump,
    QueueAnotherAndPump,
    // A record it frees too early goes to the job queued next.
    CancelItselfPumpAndQueueAnother
};

struct ReentryCase
{
    const char* name;
    InCallback action;
    std::vector<std::string> delivered;
};

void PrintTo(const ReentryCase& reentry, std::ostream* out)
{
    *out << reentry.name;
}

// Callbacks that pump the queue from inside, as a caller chaining loads does.
struct PumpingCallbacks
{
    PumpingCallbacks(FileHandler& handler, InCallback action, std::string nextPath)
        : handler(&handler)
        , action(action)
        , nextPath(std::move(nextPath))
    {
    }

    FileHandler* handler;
    InCallback action;
    std::string nextPath;
    void* firstJob = nullptr;
    std::vector<std::string> contents;
    int running = 0;
    int deepest = 0;

    static void deliver(void* owner, IBinaryData* data)
    {
        PumpingCallbacks& self = *static_cast<PumpingCallbacks*>(owner);
        self.contents.emplace_back(data->getContentAsChar(), data->getContentSize());
        self.deepest = std::max(self.deepest, ++self.running);
        // A bound, so a job delivered again and again fails here instead of
        // overflowing the stack.
        if (self.contents.size() < 5)
        {
            const bool first = self.contents.size() == 1;
            if (self.action == InCallback::CancelItselfPumpAndQueueAnother && first)
            {
                self.handler->cancelJob(self.firstJob);
                self.handler->update();
            }
            if (self.action != InCallback::Pump && first)
                self.handler->loadAsync(&self, self.nextPath, deliver);
            self.handler->update();
        }
        --self.running;
    }
};

class FileHandlerReentryTest : public FileHandlerAsyncTest, public testing::WithParamInterface<ReentryCase>
{
};

TEST_P(FileHandlerReentryTest, EveryJobIsDeliveredOnceWhateverItsCallbackDoes)
{
    PumpingCallbacks callbacks(handler, GetParam().action, folder.write("second.txt", "second"));
    callbacks.firstJob = handler.loadAsync(&callbacks, folder.write("first.txt", "first"), PumpingCallbacks::deliver);
    ASSERT_NE(callbacks.firstJob, nullptr);

    ASSERT_TRUE(pumpUntil([&] { return callbacks.contents.size() >= GetParam().delivered.size(); }));
    pumpSome();
    EXPECT_EQ(callbacks.contents, GetParam().delivered);
    EXPECT_EQ(callbacks.deepest, 1) << "a delivery ran inside another";
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, FileHandlerReentryTest,
    testing::Values(ReentryCase{"Pump", InCallback::Pump, {"first"}},
                    ReentryCase{"QueueAnotherAndPump", InCallback::QueueAnotherAndPump, {"first", "second"}},
                    ReentryCase{"CancelItselfPumpAndQueueAnother",
                                InCallback::CancelItselfPumpAndQueueAnother,
                                {"first", "second"}}),
    [](const testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

struct ThrowingCallback
{
    int calls = 0;

    static void deliver(void* owner, IBinaryData*)
    {
        ++static_cast<ThrowingCallback*>(owner)->calls;
        throw std::runtime_error("callback failed");
    }
};

TEST_F(FileHandlerAsyncTest, AJobWhoseCallbackThrowsIsDeliveredOnce)
{
    ThrowingCallback throwing;
    ASSERT_NE(handler.loadAsync(&throwing, folder.write("a.txt", "a"), ThrowingCallback::deliver), nullptr);
    ASSERT_NE(handler.loadAsync(&got, folder.write("b.txt", "b"), Deliveries::record), nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (throwing.calls == 0 && std::chrono::steady_clock::now() < deadline)
    {
        try
        {
            handler.update();
        }
        catch (const std::runtime_error&)
        {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(throwing.calls, 1);
    ASSERT_TRUE(pumpUntil([&] { return !got.contents.empty(); }));
    pumpSome();
    EXPECT_EQ(throwing.calls, 1);
    EXPECT_EQ(got.contents, std::vector<std::string>{"b"});
}

TEST_F(FileHandlerAsyncTest, FailedAndCancelledJobsAreDroppedWithoutCallback)
{
    const std::string gone = folder.write("gone.txt", "gone");
    void* failing = handler.loadAsync(&got, gone, Deliveries::record);
    void* cancelled = handler.loadAsync(&got, folder.write("cancelled.txt", "cancelled"), Deliveries::record);
    ASSERT_NE(handler.loadAsync(&got, folder.write("kept.txt", "kept"), Deliveries::record), nullptr);
    ASSERT_NE(failing, nullptr);
    ASSERT_NE(cancelled, nullptr);
    std::filesystem::remove(gone);
    handler.cancelJob(cancelled);
    int unknown = 0;
    handler.cancelJob(&unknown);

    ASSERT_TRUE(pumpUntil([&] { return !got.contents.empty(); }));
    pumpSome();
    EXPECT_EQ(got.contents, std::vector<std::string>{"kept"});
}

TEST_F(FileHandlerAsyncTest, JobCancelledWhileRunningHoldsBackTheQueueUntilItsWorkerStops)
{
    ChunkGate gate;
    void* running = handler.loadAsync(&got, folder.write("big.bin", patternBytes(1024 * 1024)), Deliveries::record);
    ASSERT_NE(running, nullptr);
    void* next = handler.loadAsync(&got, folder.write("b.txt", "bbb"), Deliveries::record);
    ASSERT_NE(next, nullptr);
    handler.update();
    ASSERT_TRUE(gate.waitForWorker());

    handler.cancelJob(running);
    handler.update();
    EXPECT_EQ(job(next)->params.state, FileHandler::Queued);
    // Its record must not be handed to a new job while the worker holds it.
    void* later = handler.loadAsync(&got, folder.write("c.txt", "ccc"), Deliveries::record);
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later, running);

    gate.open();
    EXPECT_TRUE(pumpUntil([&] { return got.contents.size() == 2; }));
    pumpSome();
    EXPECT_EQ(got.contents, (std::vector<std::string>{"bbb", "ccc"}));
}

TEST_F(FileHandlerAsyncTest, CancelledLoadStopsAfterItsFirstChunk)
{
    // 250 bytes are read in chunks of 2: a load cancelled while it reads its
    // first chunk stops after that chunk.
    const std::string earlier = patternBytes(250, 3);
    const std::string later = patternBytes(250, 4);
    ASSERT_NE(handler.loadAsync(&got, folder.write("earlier.bin", earlier), Deliveries::record), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !got.contents.empty(); }));

    ChunkGate gate;
    void* cancelled = handler.loadAsync(&got, folder.write("later.bin", later), Deliveries::record);
    ASSERT_NE(cancelled, nullptr);
    const char* buffer = job(cancelled)->params.data->getContentAsChar();
    // Runs after the cancelled load on the same worker and touches no buffer.
    void* save = handler.saveAsync(&got, folder.path("unused.bin"), Deliveries::record);
    ASSERT_NE(save, nullptr);
    testing::internal::CaptureStdout();
    handler.update();
    const bool held = gate.waitForWorker();
    handler.cancelJob(cancelled);
    gate.open();
    const bool finished = pumpUntil([&] { return job(save)->params.state == FileHandler::Failed; });
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(held) << out;
    ASSERT_TRUE(finished) << out;
    EXPECT_EQ(out.find("progress: 100 %"), std::string::npos) << out;
    EXPECT_EQ(std::string(buffer, 2), later.substr(0, 2));
    EXPECT_EQ(std::string(buffer + 2, 248), earlier.substr(2));
    EXPECT_EQ(got.contents.size(), 1u);
}

TEST_F(FileHandlerAsyncTest, ReusedRecordStartsAfresh)
{
    void* first = handler.loadAsync(&got, folder.write("a.txt", "aaaa"), Deliveries::record);
    ASSERT_TRUE(pumpUntil([&] { return !got.contents.empty(); }));
    ASSERT_EQ(job(first)->params.progress, 100);

    void* again = handler.loadAsync(&got, folder.write("b.txt", "bb"), Deliveries::record);
    ASSERT_EQ(again, first) << "the pool hands out the freed record first";
    EXPECT_EQ(job(again)->params.state, FileHandler::Queued);
    EXPECT_EQ(job(again)->params.progress, 0);
    ASSERT_TRUE(pumpUntil([&] { return got.contents.size() == 2; }));
    EXPECT_EQ(got.contents[1], "bb");
}

TEST_F(FileHandlerAsyncTest, LoadOfAMissingFileIsRefusedSilently)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(handler.loadAsync(&got, folder.path("missing.txt"), Deliveries::record), nullptr);
    EXPECT_EQ(handler.loadAsync(&got, folder.path(""), Deliveries::record), nullptr);
    handler.update();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(FileHandlerAsyncTest, QueuedSaveHasNoDataAndFailsWithoutWriting)
{
    const std::string path = folder.path("saved.bin");
    void* save = handler.saveAsync(&got, path, Deliveries::record);
    ASSERT_NE(save, nullptr);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(pumpUntil([&] { return job(save)->params.state == FileHandler::Failed; }));
    pumpSome();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FileHandler: No data to save file " + path + "\n"), std::string::npos) << out;
    EXPECT_TRUE(got.contents.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FileHandlerAsyncTest, FullQueueRefusesLoadsAndSaves)
{
    const std::string path = folder.write("small.txt", "small");
    std::vector<void*> handles;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 1280; ++i)
        handles.push_back(handler.loadAsync(&got, path, Deliveries::record));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(std::count(handles.begin(), handles.end(), nullptr), 0);

    testing::internal::CaptureStdout();
    EXPECT_EQ(handler.loadAsync(&got, path, Deliveries::record), nullptr);
    EXPECT_EQ(handler.saveAsync(&got, path, Deliveries::record), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Container is Full!\nContainer is Full!\n");

    for (void* handle : handles)
        handler.cancelJob(handle);
    handler.update();
    EXPECT_TRUE(got.contents.empty());
}

TEST(FileHandlerShutdownDeathTest, EndsCleanlyWhileAJobRunsAndAnotherWaits)
{
    // A process of its own, so the handler is destroyed at its exit while
    // its worker still reads into the asynchronous buffer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const std::string big = folder.write("big.bin", patternBytes(16 * 1024 * 1024));
    const std::string small = folder.write("small.txt", "small");
    EXPECT_EXIT(
        {
            FileHandler& handler = FileHandler::getInstance();
            Deliveries got;
            handler.loadAsync(&got, big, Deliveries::record);
            handler.loadAsync(&got, small, Deliveries::record);
            handler.update();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}   // namespace
