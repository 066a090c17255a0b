#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "diskward/FileHandler.h"
#include "foundation/keel/IBinaryData.h"
#include "tests/TempFolder.h"

using YarrimDiskward::FileHandler;
using YarrimKeel::IBinaryData;

// Read in text mode, CR LF pairs would shrink to LF and the first ^Z would
// end the file.
TEST(FileHandlerBinaryTest, LineEndsAndEndOfFileMarksLoadUnchanged)
{
    FileHandler& handler = FileHandler::getInstance();
    TempFolder folder;
    const std::string bytes("\r\n\x1a\n\r\x1a\x1a\r\r\n\n\x1a\0\r\n", 15);
    const std::string path = folder.write("marks.bin", bytes);

    IBinaryData* data = nullptr;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(handler.load(path, data));
    testing::internal::GetCapturedStdout();
    std::unique_ptr<IBinaryData> owned(data);
    EXPECT_EQ(std::string(data->getContentAsChar(), data->getContentSize()), bytes);

    testing::internal::CaptureStdout();
    std::unique_ptr<char[]> text(FileHandler::loadString(path));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text.get(), bytes.size() + 1), bytes + '\0');
}
