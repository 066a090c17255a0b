#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "diskward/Loadable.h"
#include "tests/diskward/TempFolder.h"

using YarrimDiskward::Loadable;
using YarrimKeel::IBinaryData;

namespace {

class LoadedThing : public Loadable {
public:
    ~LoadedThing() override { delete data; }
    void loadContent() override {}
    IBinaryData* content() const { return data; }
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
    EXPECT_FALSE(thing.load(folder.path("missing.bin")));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(thing.content(), loaded);
}

} // namespace
