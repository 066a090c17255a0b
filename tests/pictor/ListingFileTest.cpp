/*
 * Makes the listings of a render tree and a universe fail, then succeed, and compares what reaches
 * standard output and the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WorkingFolder.h"
#include "pictor/RenderTree.h"
#include "pictor/Universe3D.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(ListingFile, EachListingThatCannotBeWrittenIsReportedInOneLine)
{
    // Comes first, since the relative paths below are meant to land in this folder.
    WorkingFolder folder;
    // A folder in a listing's place cannot be opened as a file, not even by root.
    std::filesystem::create_directory("rendertree.txt");
    std::filesystem::create_directory("univ3d.txt");
    folder.write("RenderTree.xml", "<root/>");
    YarrimPT::RenderTree renderTree;
    renderTree.useFile("RenderTree.xml");
    // What create prints is captured and dropped, so that the comparison below sees only what
    // print writes.
    CaptureStdout();
    renderTree.create();
    GetCapturedStdout();
    YarrimPT::Universe3D universe;

    CaptureStdout();
    renderTree.print("rendertree.txt");
    // Start-up writes the universe's listing twice.
    universe.print("univ3d.txt");
    universe.print("univ3d.txt");
    // The universe's second failure adds no line of its own.
    EXPECT_EQ("Cannot write the listing rendertree.txt\n"
              "Cannot write the listing univ3d.txt\n",
              GetCapturedStdout());

    CaptureStdout();
    renderTree.print("written-rendertree.txt");
    universe.print("written-univ3d.txt");
    EXPECT_EQ("", GetCapturedStdout());
    // A tree without effects lists nothing, while an empty universe still lists its root.
    EXPECT_EQ("", folder.read("written-rendertree.txt"));
    EXPECT_EQ("Node\n", folder.read("written-univ3d.txt"));
}
