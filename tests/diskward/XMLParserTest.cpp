/*
 * Feeds XML text to a parser subclass that records each hook call as a string, then compares the
 * recorded walk with the expected one. The text comes either from setXML or from setXMLFile
 * followed by loadXMLFile, and parse then checks the nesting depth, parses and walks the nodes.
 * The parser works on the caller's characters, so each text must be writable and must live until
 * parse has returned.
 */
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
    // Holds copies of the names and values, so the record stays valid after the parsed text is
    // gone.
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
    // Receives the element whose children have just been finished, not the node that comes next.
    void goParent(rapidxml::xml_node<char>* node) override { events.push_back("parent:" + std::string(node->name())); }
};

// Takes the text by value because parsing in place changes it, which a string literal would not
// allow.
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
    // Hooks for child and parent appear only around elements that have children, so an empty
    // element leaves just its name. Whitespace between tags makes no data node, entities arrive
    // decoded, and declarations, comments, DOCTYPE and instructions leave no event.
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

// A walk that called itself for each sibling would need 400000 nested calls here. The expected
// count is one event per sibling plus three: "r", "child" and "parent:r".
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
static_assert(!std::is_copy_constructible<RecordingParser>::value, "parsers are not copied");
static_assert(!std::is_copy_assignable<RecordingParser>::value, "parsers are not assigned");

// Neither setXML nor loadXMLFile has been called, so parse must cope with having no text at all.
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

// Wraps inside in depth pairs of tags: a depth of 2 with "<a>", "</a>" and "<b/>" gives
// "<a><a><b/></a></a>". An empty close leaves the tags open or makes a row of siblings out of
// self-closed ones.
std::string nested(int depth, const std::string& open, const std::string& close, const std::string& inside = "")
{
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += open;
    xml += inside;
    for (int i = 0; i < depth; ++i)
        xml += close;
    return xml;
}

// The library parses recursively, so nesting is bounded before it parses.
TEST(XMLParserTest, RefusesNestingDeeperThanTheBoundBeforeParsing)
{
    // The expected message further down spells out 256, so a change of maxDepth has to be matched
    // there.
    const int bound = XMLParser::maxDepth;
    struct Case
    {
        const char* name;
        std::string xml;
        bool refused;
    };
    // An element counts as a level even when it closes itself: 255 open tags around "<b/>" reach
    // 256 and pass, 256 around it reach 257 and are refused. Tags inside comments, CDATA, DOCTYPE
    // and instructions do not count, nor does a ">" or "/>" inside a quoted value end a tag.
    const Case cases[] = {
        {"at the bound", nested(bound, "<a>", "</a>"), false},
        {"one past the bound", nested(bound + 1, "<a>", "</a>"), true},
        {"one past the bound, never closed", nested(bound + 1, "<a>", ""), true},
        {"far past the bound", nested(100000, "<a>", "</a>"), true},
        {"self-closed at the bound", nested(bound - 1, "<a>", "</a>", "<b/>"), false},
        {"self-closed one past the bound", nested(bound, "<a>", "</a>", "<b/>"), true},
        {"self-closed with attributes one past the bound", nested(bound, "<a>", "</a>", "<b x='1' />"), true},
        {"attributes and spaces", nested(bound + 1, "<a x = '1' y=\"2\" >", "</a >"), true},
        {"'>' and '/>' inside values", nested(bound + 1, "<a x='>' y=\"/>\">", "</a>"), true},
        {"quotes inside names", nested(bound + 1, "<a'>", "</a'>"), true},
        {"self-closed siblings", "<r>" + nested(bound * 4, "<a/>", "") + "</r>", false},
        {"self-closed with attributes", "<r>" + nested(bound * 4, "<a x='1' />", "") + "</r>", false},
        {"inside a comment", "<r><!--" + nested(bound + 1, "<a>", "</a>") + "--></r>", false},
        {"inside CDATA", "<r><![CDATA[" + nested(bound + 1, "<a>", "</a>") + "]]></r>", false},
        {"inside a DOCTYPE", "<!DOCTYPE r [" + nested(bound + 1, "<!ELEMENT a [", "]>") + "]><r/>", false},
        {"inside instructions", "<?xml version='1.0'?><r><?pi " + nested(bound + 1, "<a>", "") + "?></r>", false},
        {"after markup", "<!-- c --><?pi x?>" + nested(bound + 1, "<a><![CDATA[x]]>", "</a>"), true},
    };
    for (const Case& c : cases)
    {
        std::string xml = c.xml;
        RecordingParser parser;
        parser.setXML(&xml[0]);
        if (c.refused)
        {
            // Caught by hand so that the message can be compared too; an ordinary syntax error has
            // the same type and would otherwise pass for a refusal.
            try
            {
                parser.parse();
                ADD_FAILURE() << c.name << ": not refused";
            }
            catch (const rapidxml::parse_error& error)
            {
                EXPECT_STREQ(error.what(), "elements nested more than 256 deep") << c.name;
            }
            // The refusal comes before the walk, so no hook may have run.
            EXPECT_TRUE(parser.events.empty()) << c.name;
        }
        else
        {
            EXPECT_NO_THROW(parser.parse()) << c.name;
            EXPECT_FALSE(parser.events.empty()) << c.name;
        }
    }
}

TEST(XMLParserTest, LoadsAndWalksAFile)
{
    TempFolder folder;
    RecordingParser parser;
    // This only names the file; the text is read by loadXMLFile, which therefore has to come
    // before parse.
    parser.setXMLFile(folder.write("doc.xml", "<model name=\"box\"><vertex/></model>"));
    parser.loadXMLFile();
    parser.parse();
    EXPECT_EQ(parser.events, (Events{"model", "child", "vertex", "parent:model"}));
}

// A failed load must also drop the text set earlier. If "<earlier/>" were kept, parse would walk
// it and record an event.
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
    // Searches for the two lines and not for equality, so other output around them does not
    // matter.
    EXPECT_NE(out.find("FileHandler loading file " + path + "\nFileHandler: File does not exist: " + path + "\n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(parser.events.empty());
}

}   // namespace
