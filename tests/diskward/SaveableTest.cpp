/*
 * Exercises Saveable through a subclass that lets the test set its data pointer. A direct save
 * writes the file before it returns, while saveAsync queues a job on the shared FileHandler that
 * is acted on in update. Cancelling only marks the job; the next update removes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "diskward/FileHandler.h"
#include "diskward/Saveable.h"
#include "foundation/keel/BinaryData.h"
#include "tests/TempFolder.h"

using YarrimDiskward::FileHandler;
using YarrimDiskward::Saveable;
using YarrimKeel::BinaryData;

namespace
{

class SavedThing : public Saveable
{
public:
    void saveContent() override {}
    // Only the pointer is stored, so content has to outlive every save that uses it.
    void use(YarrimKeel::IBinaryData* content) { data = content; }
};

TEST(SaveableTest, SavesItsDataAndFailsWithoutAny)
{
    TempFolder folder;
    SavedThing thing;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(thing.save(folder.path("none.bin")));
    EXPECT_FALSE(std::filesystem::exists(folder.path("none.bin")));

    std::string bytes = "saved bytes";
    BinaryData content;
    content.setContent(&bytes[0]);
    content.setContentSize(bytes.size());
    thing.use(&content);
    EXPECT_TRUE(thing.save(folder.path("some.bin")));
    testing::internal::GetCapturedStdout();
    std::unique_ptr<char[]> text(YarrimDiskward::FileHandler::loadString(folder.path("some.bin")));
    ASSERT_NE(text, nullptr);
    // Reading up to the first NUL is enough here, as the text contains none and loadString adds
    // one at the end.
    EXPECT_EQ(std::string(text.get()), bytes);
}

TEST(SaveableTest, QueuesSavesOnTheHandlerAndCancelsThem)
{
    TempFolder folder;
    SavedThing thing;
    bool called = false;
    // It captures nothing, so it can serve as a plain function pointer; the flag reaches it
    // through the owner argument.
    auto callback = [](void* owner, YarrimKeel::IBinaryData*) { *static_cast<bool*>(owner) = true; };
    void* handle = thing.saveAsync(&called, folder.path("queued.bin"), callback);
    ASSERT_NE(handle, nullptr);
    // The opaque handle is really a pointer to the job's parameters, which makes its state
    // readable. It is not used again after update has dropped the job.
    EXPECT_EQ(static_cast<FileHandler::AsyncHandlerParams*>(handle)->params.state, FileHandler::Queued);

    thing.cancelSave(handle);
    EXPECT_EQ(static_cast<FileHandler::AsyncHandlerParams*>(handle)->params.state, FileHandler::CancelRequested);
    // A queued job that was cancelled is dropped at once, without running.
    testing::internal::CaptureStdout();
    FileHandler::getInstance().update();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(folder.path("queued.bin")));
}

}   // namespace
