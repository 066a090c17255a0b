#include <gtest/gtest.h>

#include <string>

#include "diskward/Compiler.h"
#include "tests/TempFolder.h"

using YarrimDiskward::Compiler;

namespace
{

class EchoCompiler : public Compiler
{
public:
    void compile() override { compiled = input; }
    void saveOutputfile() override {}
    void run() { execute(); }
    const std::string& loaded() const { return input; }

    std::string compiled;
};

TEST(CompilerTest, ExecuteCompilesTheLoadedInput)
{
    TempFolder folder;
    EchoCompiler compiler;
    compiler.setInputfile(folder.write("in.xml", "<universe/>"));
    compiler.loadInputfile();
    compiler.run();
    EXPECT_EQ(compiler.compiled, "<universe/>");
}

TEST(CompilerTest, MissingInputLeavesTheInputEmpty)
{
    TempFolder folder;
    EchoCompiler compiler;
    compiler.setInputfile(folder.write("in.xml", "<first/>"));
    compiler.loadInputfile();
    std::remove(folder.path("in.xml").c_str());
    testing::internal::CaptureStdout();
    compiler.loadInputfile();
    const std::string path = folder.path("in.xml");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FileHandler loading file " + path + "\nFileHandler: File does not exist: " + path + "\n");
    EXPECT_EQ(compiler.loaded(), "");
}

}   // namespace
