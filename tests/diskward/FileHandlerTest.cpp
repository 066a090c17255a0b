/*
 * Drives one shared handler through loading, saving and name extension, on files placed in a
 * TempFolder. The tests capture stdout around a call and compare it with the expected text, so the
 * wording and order of the printed lines are part of what is fixed here, next to the return value
 * and the data pointer. A loaded object belongs to the test, which puts it in a unique_ptr, but
 * its bytes sit in a buffer that the next load writes over. The last test runs in a process of its
 * own, because the handler prints extra lines on its first use.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "diskward/FileHandler.h"
#include "foundation/keel/BinaryData.h"
#include "tests/TempFolder.h"
#include "tests/diskward/PatternBytes.h"

using YarrimDiskward::FileHandler;
using YarrimKeel::BinaryData;
using YarrimKeel::IBinaryData;

namespace
{

// 16 MiB is the largest size that still loads; one byte more is refused.
const std::size_t MiB = 1024 * 1024;

class FileHandlerTest : public testing::Test
{
protected:
    // The handler's first use prints its set-up lines; keep them out of the
    // captured output of the tests.
    static void SetUpTestSuite() { FileHandler::getInstance(); }

    // The same object serves every test in the process, so its buffer carries over from one test
    // to the next.
    FileHandler& handler = FileHandler::getInstance();
    TempFolder folder;
};

std::string loadingLine(const std::string& path)
{
    return "FileHandler loading file " + path + "\n";
}

// Stands for "no result yet"; load must leave it alone on failure.
IBinaryData* const untouched = reinterpret_cast<IBinaryData*>(0x1);

// All three paths must fail in the same way: the loading line is printed first, then the missing
// message, and loadString gives null.
TEST_F(FileHandlerTest, AnythingButAReadableRegularFileIsReportedMissing)
{
    std::filesystem::create_directory(folder.path("folder"));
    // A FIFO without a writer: opening it must neither block nor read.
    ASSERT_EQ(mkfifo(folder.path("fifo").c_str(), 0600), 0);
    for (const std::string& path : {folder.path("missing.xml"), folder.path("folder"), folder.path("fifo")})
    {
        SCOPED_TRACE(path);
        EXPECT_FALSE(handler.fileExists(path));
        // A null start value could not show whether a failed load had written null. This pointer
        // is only compared, never followed.
        IBinaryData* data = untouched;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(handler.load(path, data));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  loadingLine(path) + "FileHandler: File does not exist: " + path + "\n");
        EXPECT_EQ(data, untouched);
        EXPECT_EQ(FileHandler::loadString(path), nullptr);
    }
}

// Compares the loaded bytes with the written ones for sizes that split evenly and unevenly. With
// 250 bytes a chunk is 250 / 100 = 2, with 199 it is 1, and for sizes under 100 the quotient 0 is
// raised to 1.
TEST_F(FileHandlerTest, LoadsEveryByteWhateverTheChunking)
{
    // Sizes around the chunk boundaries (size / 100, at least 1), up to the
    // full buffer.
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(99), std::size_t(100),
                             std::size_t(101), std::size_t(199), std::size_t(250), MiB + 3, 16 * MiB})
    {
        SCOPED_TRACE(size);
        const std::string bytes = patternBytes(size);
        const std::string path = folder.write("file.bin", bytes);
        IBinaryData* data = nullptr;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(handler.load(path, data));
        // However many chunks are read, exactly one progress line comes out, and an empty file
        // gets it too.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), loadingLine(path) + "progress: 100 %\n");
        // From here the test frees the object, even if the size check below ends the test early.
        std::unique_ptr<IBinaryData> owned(data);
        // This must stop the test on a mismatch, or memcmp could read beyond the loaded content.
        ASSERT_EQ(data->getContentSize(), size);
        EXPECT_TRUE(std::memcmp(data->getContentAsChar(), bytes.data(), size) == 0);
    }
}

// Passes the existence check but fails later, while the stream is in use, so the output is the
// exception report and not the missing message.
TEST_F(FileHandlerTest, FileOfUnknownSizeReportsTheStreamFailure)
{
    // Regular files with contents whose status gives no size: the seek to
    // the end of the first fails, the second reports 0 bytes.
    for (const std::string path : {"/proc/self/stat", "/proc/self/cmdline"})
    {
        SCOPED_TRACE(path);
        // The skip leaves the whole test, so a path that is not usable here also keeps the later
        // one from being tried.
        if (!handler.fileExists(path))
            GTEST_SKIP() << path << " is not a readable regular file here";
        IBinaryData* data = untouched;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(handler.load(path, data));
        const std::string out = testing::internal::GetCapturedStdout();
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the output begins with this text.
        EXPECT_EQ(out.rfind(loadingLine(path) + "Caught an ios_base::failure.\nExplanatory string: ", 0), 0u) << out;
        const std::string last = "\nException opening/reading file" + path + "\n";
        // Without this check a shorter output would make the unsigned subtraction below wrap
        // around.
        ASSERT_GE(out.size(), last.size());
        EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
        // The explanatory text comes from the standard library and differs between systems, so
        // only its line is counted: loading, caught, explanation and exception make four.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4) << out;
        EXPECT_EQ(data, untouched);
    }
}

struct Oversize
{
    // Wide enough for 4 GiB + 5, which would become 5 if it were cut to 32 bits.
    unsigned long long size;
    // The whole megabytes as the message prints them, with the remainder dropped: 16 MiB + 1 byte
    // gives "16".
    const char* megabytes;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const Oversize& oversize, std::ostream* out)
{
    *out << oversize.size << " bytes";
}

class FileHandlerOversizeTest : public FileHandlerTest, public testing::WithParamInterface<Oversize>
{
};

// The size has to be refused before anything is read. The small file loaded first still has its
// bytes in the shared buffer, so the last check would notice if the refused load had written
// there.
TEST_P(FileHandlerOversizeTest, IsRefusedAndLeavesTheBufferAlone)
{
    const std::string earlier = folder.write("earlier.txt", "earlier bytes");
    IBinaryData* earlierData = nullptr;
    ASSERT_TRUE(handler.load(earlier, earlierData));
    std::unique_ptr<IBinaryData> owned(earlierData);

    const std::string path = folder.path("big.bin");
    // resize_file works only on an existing file, so an empty one is made first.
    folder.write("big.bin", "");
    std::error_code error;
    // Sparse where the file system allows it, so even 4 GiB costs no disk.
    std::filesystem::resize_file(path, GetParam().size, error);
    // The overload with an error code does not throw, which lets a file system that refuses such a
    // size lead to a skip and not to a failure.
    if (error)
        GTEST_SKIP() << "cannot make a file of " << GetParam().size << " bytes: " << error.message();

    IBinaryData* data = untouched;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(handler.load(path, data));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), loadingLine(path) +
                                                          "FileHandler: Cannot increase LoadBuffer! Cannot Load file " +
                                                          path + " with " + GetParam().megabytes + " MB in size\n");
    EXPECT_EQ(data, untouched);
    EXPECT_EQ(std::string(earlierData->getContentAsChar(), earlierData->getContentSize()), "earlier bytes");
}

// 4 GiB and more must not wrap to a small size and load.
INSTANTIATE_TEST_SUITE_P(Sizes, FileHandlerOversizeTest,
                         testing::Values(Oversize{16 * MiB + 1, "16"}, Oversize{4096ull * MiB, "4096"},
                                         Oversize{4096ull * MiB + 5, "4096"}),
                         [](const testing::TestParamInfo<Oversize>& info)
                         { return "Bytes" + std::to_string(info.param.size); });

// Two loaded objects are separate but point at the same bytes. The second load puts "second" over
// the first 6 bytes, so the first object now reads "second" at its start while keeping its own
// size of 18. Whoever needs the bytes longer must copy them before the next load.
TEST_F(FileHandlerTest, LoadsShareTheOneSynchronousBuffer)
{
    const std::string a = folder.write("a.txt", "first file, longer");
    const std::string b = folder.write("b.txt", "second");
    IBinaryData* da = nullptr;
    IBinaryData* db = nullptr;
    ASSERT_TRUE(handler.load(a, da));
    ASSERT_TRUE(handler.load(b, db));
    std::unique_ptr<IBinaryData> ownedA(da), ownedB(db);

    EXPECT_EQ(da->getContentAsChar(), db->getContentAsChar());
    EXPECT_EQ(std::string(da->getContentAsChar(), 6), "second");
    EXPECT_EQ(da->getContentSize(), 18u);
    EXPECT_EQ(db->getContentSize(), 6u);
}

// The array has one byte more than the file. For an empty file it holds just the NUL and is not
// null, which keeps that case apart from a missing file.
TEST_F(FileHandlerTest, LoadStringAppendsOneNul)
{
    for (const std::string& bytes : {std::string("hello"), std::string()})
    {
        SCOPED_TRACE(bytes.size());
        const std::string path = folder.write("text.txt", bytes);
        // The caller owns the array and must free it with delete[], as this unique_ptr does.
        std::unique_ptr<char[]> text(FileHandler::loadString(path));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::memcmp(text.get(), bytes.data(), bytes.size()), 0);
        EXPECT_EQ(text[bytes.size()], '\0');
    }
}

// Only a dot after the last separator starts an extension, and both slash and backslash count as
// separators. In "a.b.png" the last dot wins, giving "a.b_x.png"; in "models.v2/box" the dot
// belongs to the folder, so the suffix goes to the end.
TEST_F(FileHandlerTest, ExtendFilenamePutsTheSuffixBeforeTheExtension)
{
    struct Case
    {
        const char* name;
        const char* extended;
    };
    for (const Case& c :
         {Case{"stone.png", "stone_x.png"}, Case{"a.b.png", "a.b_x.png"}, Case{"models/box.xml", "models/box_x.xml"},
          Case{"noextension", "noextension_x"}, Case{"models.v2/box", "models.v2/box_x"},
          Case{"models.v2\\box", "models.v2\\box_x"}, Case{"", "_x"}})
    {
        EXPECT_EQ(handler.extendFilename(c.name, "_x"), c.extended) << c.name;
    }
}

TEST_F(FileHandlerTest, SaveWritesTheContentAndLoadReadsItBack)
{
    // Declared before source, so the bytes outlive the object that is given a pointer to them.
    std::string bytes = patternBytes(300);
    BinaryData source;
    source.setContent(&bytes[0]);
    source.setContentSize(bytes.size());
    IBinaryData* data = &source;
    const std::string path = folder.path("saved.bin");

    testing::internal::CaptureStdout();
    ASSERT_TRUE(handler.save(path, data));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FileHandler saving file " + path + "\n");
    // Saving must leave the caller's pointer as it was; the object here is on the stack and stays
    // with the test.
    EXPECT_EQ(data, &source);

    std::unique_ptr<char[]> text(FileHandler::loadString(path));
    ASSERT_NE(text, nullptr);
    // The length is given because the pattern contains NUL bytes. Its very first byte is 0, so
    // reading it as a C string would yield an empty text.
    EXPECT_EQ(std::string(text.get(), bytes.size()), bytes);
}

// The missing data is noticed before the file is opened, so no empty file is left behind.
TEST_F(FileHandlerTest, SaveWithoutDataFailsAndWritesNoFile)
{
    IBinaryData* data = nullptr;
    const std::string path = folder.path("nothing.bin");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(handler.save(path, data));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FileHandler saving file " + path + "\nFileHandler: No data to save file " + path + "\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FileHandlerTest, SaveIntoAMissingFolderReportsTheStreamFailure)
{
    // An object with nothing set is enough to get past the no-data check, which lets the call
    // reach the failing open.
    BinaryData source;
    IBinaryData* data = &source;
    const std::string path = folder.path("no/such/folder/file.bin");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(handler.save(path, data));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("FileHandler saving file " + path +
                            "\nCaught an ios_base::failure.\n"
                            "Explanatory string: ",
                        0),
              0u)
        << out;
    const std::string last = "\nException opening/saving file" + path + "\n";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
}

TEST(FileHandlerFirstUseDeathTest, PrintsTheQueueSetUpBeforeAnythingElse)
{
    // A process of its own, so this really is the handler's first use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 if its output starts with the expected lines, 1
    // if not. It also copies the captured text to stderr, which GoogleTest shows when the exit
    // code is wrong.
    EXPECT_EXIT(
        {
            testing::internal::CaptureStdout();
            IBinaryData* data = nullptr;
            FileHandler::getInstance().load("missing.file", data);
            const std::string out = testing::internal::GetCapturedStdout();
            std::cerr << out;
            const std::string expected = "Overriding container defaults\n"
                                         "Overriding container defaults\n"
                                         "FileHandler loading file missing.file\n";
            std::exit(out.rfind(expected, 0) == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}   // namespace
