#include "foundation/MappingNamed.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimCollections::IMappingNamed;
using YarrimCollections::MappingNamed;

namespace
{

std::string line(const std::string& name, const int* item)
{
    std::ostringstream out;
    out << name << " => " << static_cast<const void*>(item) << '\n';
    return out.str();
}

TEST(MappingNamed, FirstItemUnderANameWins)
{
    int a = 1, b = 2;
    MappingNamed<int> mapping;
    mapping.addItem("target", &a);
    mapping.addItem("target", &b);
    EXPECT_EQ(mapping.getItem("target"), &a);
}

TEST(MappingNamed, LookupIsExactAndAddsNothing)
{
    int a = 1;
    MappingNamed<int> mapping;
    mapping.addItem("Target", &a);
    for (const char* name : {"target", "Target ", "", "T"})
        EXPECT_EQ(mapping.getItem(name), nullptr) << '"' << name << '"';
    CaptureStdout();
    mapping.print();
    EXPECT_EQ(GetCapturedStdout(), line("Target", &a));
}

TEST(MappingNamed, EmptyNameIsAKey)
{
    int a = 1;
    MappingNamed<int> mapping;
    mapping.addItem("", &a);
    EXPECT_EQ(mapping.getItem(""), &a);
}

TEST(MappingNamed, PrintListsEntriesInAscendingNameOrder)
{
    int a = 1, b = 2, c = 3;
    MappingNamed<int> mapping;
    IMappingNamed<int>* through = &mapping;
    through->addItem("b", &b);
    through->addItem("a", &a);
    through->addItem("B", &c);
    through->addItem("none", nullptr);
    CaptureStdout();
    through->print();
    EXPECT_EQ(GetCapturedStdout(), line("B", &c) + line("a", &a) + line("b", &b) + line("none", nullptr));
}

}   // namespace
