#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "diskward/XMLParser.h"
#include "tests/TempFolder.h"

using YarrimDiskward::XMLParser;

namespace
{

// Writes down the walk: "a" for an element, "'text'" for a data node,
// "child" and "parent:a" for the hooks.
class RecordingParser : public XMLParser
{
public:
    std::vector<std::string> events;

protected:
    void handleNode(rapidxml::xml_node<char>* node) override
    {
        if (node->type() == rapidxml::node_data)
            events.push_back("'" + std::string(node->value()) + "'");
        else
            events.push_back(node->name());
    }
    void goChild() override { events.push_back("child"); }
    void goParent(rapidxml::xml_node<char>* node) override { events.push_back("parent:" + std::string(node->name())); }
};

std::vector<std::string> walkOf(std::string xml)
{
    RecordingParser parser;
    parser.setXML(&xml[0]);
    parser.parse();
    return parser.events;
}

typedef std::vector<std::string> Events;

TEST(XMLParserTest, WalksEveryNodeInDocumentOrder)
{
    struct Case
    {
        const char* xml;
        Events events;
    };
    const Case cases[] = {
        {"<a><b/>some text<c/></a>", {"a", "child", "b", "'some text'", "c", "parent:a"}},
        {"<a><x/></a><b/>", {"a", "child", "x", "parent:a", "b"}},
        {"<a><b><c/></b><d/></a>", {"a", "child", "b", "child", "c", "parent:b", "d", "parent:a"}},
        {"<a><b><c/></b></a><e/>", {"a", "child", "b", "child", "c", "parent:b", "parent:a", "e"}},
        {"<a>\n  <b/>\n</a>", {"a", "child", "b", "parent:a"}},
        {"<a>x &amp; y</a>", {"a", "child", "'x & y'", "parent:a"}},
        {"<?xml version=\"1.0\"?>\n<!-- note --><!DOCTYPE a><a/><?pi x?>", {"a"}},
        {"", {}},
        {"  \n ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walkOf(c.xml), c.events) << c.xml;
}

TEST(XMLParserTest, LongRunOfSiblingsDoesNotGrowTheStack)
{
    const int count = 400000;
    std::string xml = "<r>";
    for (int i = 0; i < count; ++i)
        xml += "<i/>";
    xml += "</r>";
    const Events events = walkOf(xml);
    ASSERT_EQ(events.size(), count + 3u);
    EXPECT_EQ(events.back(), "parent:r");
}

// A copy would read the text after the original freed it.
static_assert(!std::is_copy_constructible<RecordingParser>::value && !std::is_copy_assignable<RecordingParser>::value,
              "parsers are not copied");

TEST(XMLParserTest, ParseWithoutTextWalksNothing)
{
    RecordingParser parser;
    parser.parse();
    EXPECT_TRUE(parser.events.empty());
}

TEST(XMLParserTest, MalformedTextThrowsTheParseError)
{
    EXPECT_THROW(walkOf("<a><b></a>"), rapidxml::parse_error);
}

TEST(XMLParserTest, LoadsAndWalksAFile)
{
    TempFolder folder;
    RecordingParser parser;
    parser.setXMLFile(folder.write("doc.xml", "<model name=\"box\"><vertex/></model>"));
    parser.loadXMLFile();
    parser.parse();
    EXPECT_EQ(parser.events, (Events{"model", "child", "vertex", "parent:model"}));
}

TEST(XMLParserTest, MissingFileReportsTheLoaderAndWalksNothing)
{
    TempFolder folder;
    const std::string path = folder.path("missing.xml");
    RecordingParser parser;
    std::string earlier = "<earlier/>";
    parser.setXML(&earlier[0]);
    parser.setXMLFile(path);
    testing::internal::CaptureStdout();
    parser.loadXMLFile();
    parser.parse();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FileHandler loading file " + path + "\nFileHandler: File does not exist: " + path + "\n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(parser.events.empty());
}

}   // namespace
