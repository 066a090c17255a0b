/*
 * Exercises Loadable through a small subclass that makes its data pointer visible. A direct load
 * stores its result in that pointer, while loadAsync queues a job on the shared FileHandler and
 * leaves the pointer alone. A queued result reaches the callback only while someone keeps calling
 * the handler's update.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "diskward/File.h"
#include "diskward/FileHandler.h"
#include "diskward/Loadable.h"
#include "tests/TempFolder.h"

using YarrimDiskward::FileHandler;
using YarrimDiskward::Loadable;
using YarrimKeel::IBinaryData;

namespace
{

class LoadedThing : public Loadable
{
public:
    // Frees the object that a successful load stored; after failed loads alone the pointer is null
    // and the delete does nothing.
    ~LoadedThing() override { delete data; }
    void loadContent() override {}
    IBinaryData* content() const { return data; }

    // The owner is the first argument given to loadAsync. The text is copied out with its explicit
    // length, so the vector needs nothing from data after the call returns.
    static void deliver(void* owner, IBinaryData* data)
    {
        static_cast<std::vector<std::string>*>(owner)->emplace_back(data->getContentAsChar(), data->getContentSize());
    }
};

TEST(LoadableTest, HoldsTheLoadedDataAndKeepsItOnFailure)
{
    TempFolder folder;
    LoadedThing thing;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(thing.load(folder.path("missing.bin")));
    EXPECT_EQ(thing.content(), nullptr);
    ASSERT_TRUE(thing.load(folder.write("thing.bin", "thing")));
    IBinaryData* loaded = thing.content();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->getContentAsChar(), loaded->getContentSize()), "thing");
    // A failure after a success must neither clear nor replace the stored object, so the pointer
    // is compared again below.
    EXPECT_FALSE(thing.load(folder.path("missing.bin")));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(thing.content(), loaded);
}

TEST(LoadableTest, QueuesLoadsOnTheHandlerAndCancelsThem)
{
    TempFolder folder;
    LoadedThing thing;
    std::vector<std::string> delivered;
    void* dropped = thing.loadAsync(&delivered, folder.write("dropped.txt", "dropped"), LoadedThing::deliver);
    void* kept = thing.loadAsync(&delivered, folder.write("kept.txt", "kept"), LoadedThing::deliver);
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(kept, nullptr);
    // A missing file is noticed when the load is requested: the null handle means there is no job
    // to wait for or cancel.
    EXPECT_EQ(thing.loadAsync(&delivered, folder.path("missing.txt"), LoadedThing::deliver), nullptr);
    thing.cancelLoad(dropped);

    testing::internal::CaptureStdout();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // One update may not be enough to finish a load, so it is repeated until something arrives.
    // The deadline turns a lost job into a failed comparison and not an endless loop.
    while (delivered.empty() && std::chrono::steady_clock::now() < deadline)
    {
        FileHandler::getInstance().update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(delivered, std::vector<std::string>{"kept"});
    // Nothing of the loaded object itself changes.
    EXPECT_EQ(thing.content(), nullptr);
}

TEST(FileTest, StaysAbstract)
{
    // It takes the Loadable and Saveable operations but defines none of IFile's.
    EXPECT_TRUE(std::is_abstract<YarrimDiskward::File>::value);
    EXPECT_TRUE((std::is_base_of<YarrimDiskward::IFile, YarrimDiskward::File>::value));
    EXPECT_TRUE((std::is_base_of<YarrimDiskward::Saveable, YarrimDiskward::File>::value));
}

}   // namespace
