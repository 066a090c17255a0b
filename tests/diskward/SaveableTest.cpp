#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "diskward/FileHandler.h"
#include "diskward/Saveable.h"
#include "tests/diskward/TempFolder.h"
#include "foundation/keel/BinaryData.h"

using YarrimDiskward::Saveable;
using YarrimKeel::BinaryData;

namespace {

class SavedThing : public Saveable {
public:
    void saveContent() override {}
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
    EXPECT_EQ(std::string(text.get()), bytes);
}

} // namespace
