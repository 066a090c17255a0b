/*
 * Feeds effect XML to the parser and compares the vertex and pixel shader text it reports for each
 * pass. The table test goes through parse(), which runs setXML, parse and the getters in that
 * order and copies the results into Pass values. The remaining tests cover the limit of sixteen
 * passes, indexes beyond the records, and XML that breaks off.
 */
#include "vidlay/OpenGL/VidlayEffectParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using YarrimVidlay::VidlayEffectParser;

struct Pass
{
    std::string vertexShader;
    std::string pixelShader;

    bool operator==(const Pass& other) const
    {
        return vertexShader == other.vertexShader && pixelShader == other.pixelShader;
    }
};

// Lets a failed comparison print the shaders of both lists instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Pass& pass)
{
    return out << "{\"" << pass.vertexShader << "\", \"" << pass.pixelShader << "\"}";
}

// Every pass the parser reports, read as the effect reads them.
std::vector<Pass> parse(std::string text)
{
    // rapidxml works in place on zero-terminated, writable text, so the parser gets its own copy
    // with the end mark added. The buffer is declared before the parser and outlives it.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    VidlayEffectParser parser;
    parser.setXML(buffer.data());
    parser.parse();
    std::vector<Pass> passes;
    for (unsigned int i = 0; i < parser.getPassCount(); ++i)
        passes.push_back({parser.getVertexShader(i), parser.getPixelShader(i)});
    // The passes hold strings of their own, so they stay valid after the buffer and the parser are
    // gone.
    return passes;
}

struct Case
{
    const char* name;
    std::string text;
    std::vector<Pass> passes;
};

TEST(VidlayEffectParserTest, ReadsTheShadersOfEveryPass)
{
    // Whitespace alone between tags counts as no text: the line breaks around the CDATA section
    // give "", while the line break and tab in the references case stay because other characters
    // follow them. Shaders go to the pass started last, wherever they stand, so "late" lands in
    // the second of two empty passes.
    std::vector<Case> cases = {
        {"only the root", "<effect version=\"1\"/>", {}},
        {"root without version", "<effect></effect>", {}},
        {"one pass",
         "<effect version=\"1\"><pass><vertexshader>vs</vertexshader><pixelshader>ps</pixelshader></pass></effect>",
         {{"vs", "ps"}}},
        {"two passes in order",
         "<effect><pass><vertexshader>v0</vertexshader><pixelshader>p0</pixelshader></pass>"
         "<pass><pixelshader>p1</pixelshader><vertexshader>v1</vertexshader></pass></effect>",
         {{"v0", "p0"}, {"v1", "p1"}}},
        {"passes without shaders",
         "<effect><pass/><pass><vertexshader>v</vertexshader></pass></effect>",
         {{"", ""}, {"v", ""}}},
        {"a second shader replaces the first",
         "<effect><pass><vertexshader>a</vertexshader><vertexshader>b</vertexshader></pass></effect>",
         {{"b", ""}}},
        {"names in another case are not elements of the format",
         "<Effect><PASS><vertexshader>x</vertexshader></PASS><pass><VertexShader>y</VertexShader>"
         "<PIXELSHADER>z</PIXELSHADER></pass></Effect>",
         {{"", ""}}},
        {"version in capitals",
         "<effect VERSION=\"2\"><pass><pixelshader>p</pixelshader></pass></effect>",
         {{"", "p"}}},
        {"references are expanded, whitespace kept",
         "<effect><pass><vertexshader>\n\tif (a &lt; b &amp;&amp; c &gt; d) x = "
         "&quot;&apos;&#65;;\n</vertexshader></pass></effect>",
         {{"\n\tif (a < b && c > d) x = \"'A;\n", ""}}},
        {"a CDATA section is not the text",
         "<effect><pass><vertexshader>\n<![CDATA[void main() {}]]>\n</vertexshader></pass></effect>",
         {{"", ""}}},
        {"text behind a comment is not part of it",
         "<effect><pass><pixelshader>front<!-- note -->back</pixelshader></pass></effect>",
         {{"", "front"}}},
        {"a shader outside its pass fills the pass started last",
         "<effect><pass/><pass/><vertexshader>late</vertexshader></effect>",
         {{"", ""}, {"late", ""}}},
        {"a shader before the first pass is dropped",
         "<effect><vertexshader>early</vertexshader><pass><pixelshader>p</pixelshader></pass></effect>",
         {{"", "p"}}},
        {"other elements and attributes are ignored, their insides read",
         "<effect><group kind=\"x\"><pass><vertexshader>v</vertexshader></pass></group><extra>t</extra></effect>",
         {{"v", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.text), c.passes) << c.name;
}

// The records hold sixteen passes; the rest and their shaders are dropped
// rather than written past the records or into the last one.
TEST(VidlayEffectParserTest, KeepsTheFirstSixteenPasses)
{
    std::string text = "<effect>";
    for (int i = 0; i < 18; ++i)
        text += "<pass><vertexshader>v" + std::to_string(i) + "</vertexshader></pass>";
    // This shader follows pass 17, which has no record. It must not fall back to the last one
    // kept, so pass 15 still has to read "v15".
    text += "<vertexshader>after</vertexshader></effect>";
    std::vector<Pass> passes = parse(text);
    // Stops here on a wrong count, since the loop below indexes sixteen passes.
    ASSERT_EQ(passes.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(passes[i].vertexShader, "v" + std::to_string(i));
}

TEST(VidlayEffectParserTest, APassBeyondTheRecordsReadsAsEmpty)
{
    VidlayEffectParser parser;
    EXPECT_EQ(parser.getPassCount(), 0u);
    // Records are numbered 0 to 15, so 16 is the first index past them. Nothing has been parsed
    // yet, and the getters must still answer.
    EXPECT_EQ(parser.getVertexShader(16), "");
    EXPECT_EQ(parser.getPixelShader(1000), "");
}

TEST(VidlayEffectParserTest, MalformedXMLThrowsAndReadsNothing)
{
    // The text ends with both elements still open. The pass has been started by then, yet it must
    // not be counted after the throw.
    std::vector<char> text = {'<', 'e', 'f', 'f', 'e', 'c', 't', '>', '<', 'p', 'a', 's', 's', '>', '\0'};
    VidlayEffectParser parser;
    parser.setXML(text.data());
    EXPECT_THROW(parser.parse(), rapidxml::parse_error);
    EXPECT_EQ(parser.getPassCount(), 0u);
}
}
