/*
 * Feeds small documents to the 3D universe parser and checks the tree of cells it builds, the
 * model references in them, the animation sequences and the messages printed. ParsedUniverse does
 * a whole parse in its constructor and keeps the tree, the parser's messages and the univ3d.txt
 * listing; inContent and modelAt build the documents. The model folder and the container of
 * sequences are static and carry over from one parse to the next, so tests take the newest
 * sequence, or set the folder beforehand where it must stay unchanged.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "NamedCase.h"
#include "SequenceFixture.h"
#include "WorkingFolder.h"
#include "pictor/AnimationSequence.h"
#include "pictor/RenderableFactory.h"
#include "pictor/Transformable3D.h"
#include "pictor/Universe3D.h"
#include "pictor/Universe3DParser.h"

using YarrimPT::AnimationSequence;
using YarrimPT::ContentList;
using YarrimPT::RenderableFactory;
using YarrimPT::Transformable3D;
using YarrimPT::Transformable3DReference;
using YarrimPT::Universe3D;
using YarrimPT::Universe3DOctTreeNode;
using YarrimPT::Universe3DParser;
using YarrimVidlay::VidlayVECTOR3;

namespace
{
// Child slots hand out their nodes under this interface, while the root comes as a
// Universe3DOctTreeNode; references takes either.
typedef YarrimCollections::IOctTreeNode<ContentList> Cell;

// Parses the document in a folder of its own; keeps what it printed.
class ParsedUniverse
{
public:
    // The text gets a closing null because setXML takes a pointer without a length. The parser is
    // local to the constructor, so whatever a test reads from the universe is read after its
    // parser has gone.
    explicit ParsedUniverse(const std::string& xml)
        : text(xml.begin(), xml.end())
    {
        text.push_back('\0');
        Universe3DParser parser;
        parser.setXML(text.data());
        testing::internal::CaptureStdout();
        parser.parse();
        std::istringstream printed(testing::internal::GetCapturedStdout());
        // Keeps only lines starting with the 18 characters of the parser's prefix, so output from
        // other classes can't upset the comparisons. getline drops the newline, so it is put back.
        for (std::string line; std::getline(printed, line);)
            if (line.compare(0, 18, "Universe3DParser: ") == 0)
                output += line + "\n";
        universe = parser.getUniverse();
        listing = folder.read("univ3d.txt");
    }

    Universe3DOctTreeNode* root() { return universe->getRootNode(); }

    // Returns -1 for a cell that doesn't exist or has no content list, and 0 for a list that is
    // there but empty; the tests rely on the difference.
    int references(Cell* cell) { return cell && cell->getData() ? cell->getData()->count() : -1; }

    // Works on the root only and needs a content list there, so callers first assert the count.
    Transformable3DReference* reference(int index) { return root()->getData()->getAt(index); }

    // Declared first, so it is set up before the constructor body parses and the listing is
    // written, and it is torn down last.
    WorkingFolder folder;
    std::vector<char> text;
    Universe3D* universe;
    std::string output;   // the parser's own lines
    std::string listing;
};

// Puts the elements into one content element of the root cell, with models/ as the model folder.
std::string inContent(const std::string& elements)
{
    return "<universe3d version='1' modelfolder='models/'><tree><content>" + elements +
           "</content></tree></universe3d>";
}

std::string modelAt(const std::string& position)
{
    return "<model path='a.xml' position='" + position + "' rotation='0,0,0' scale='1,1,1'/>";
}
}

// Empty pieces between commas are skipped and don't count as 0, so the second case still gives 1,
// 2, 3. Numbers after the third are dropped, absent ones stay 0, and a piece that isn't a number
// reads as 0.
TEST(Universe3DParser, ReadsVectorsAsUpToThreeCommaSeparatedNumbers)
{
    const std::pair<const char*, VidlayVECTOR3> cases[] = {
        {"1,2,3", VidlayVECTOR3(1, 2, 3)},
        {",1,,2,3,", VidlayVECTOR3(1, 2, 3)},
        {" 1 , 2 , 3 ", VidlayVECTOR3(1, 2, 3)},
        {"1,2,3,4,5", VidlayVECTOR3(1, 2, 3)},
        {"7", VidlayVECTOR3(7, 0, 0)},
        {"", VidlayVECTOR3(0, 0, 0)},
        {"1e1,-2.5,abc", VidlayVECTOR3(10, -2.5f, 0)},
    };
    for (const auto& c : cases)
    {
        ParsedUniverse parsed(inContent(modelAt(c.first)));
        ASSERT_EQ(1, parsed.references(parsed.root())) << c.first;
        SCOPED_TRACE(c.first);
        expectVectorNear(c.second, parsed.reference(0)->position, 1e-6f);
    }
}

// Attribute names match in any case but element names don't: the capitalized Model element is
// passed over, leaving one reference. The parser records path and pose only; transformable stays
// null, so no model has been made yet.
TEST(Universe3DParser, ReadsAModelReference)
{
    ParsedUniverse parsed(inContent("<model PATH='tree/oak.xml' Position='1,2,3' ROTATION='0.5,0,1' scale='2,2,2'/>"
                                    "<Model path='ignored.xml' position='0,0,0' rotation='0,0,0' scale='1,1,1'/>"));

    EXPECT_EQ("models/", RenderableFactory::ModelFolder);
    ASSERT_EQ(1, parsed.references(parsed.root()));
    Transformable3DReference* reference = parsed.reference(0);
    EXPECT_STREQ("tree/oak.xml", reference->path);
    EXPECT_EQ(0, reference->type);
    EXPECT_EQ(nullptr, reference->transformable);
    expectVectorNear(VidlayVECTOR3(1, 2, 3), reference->position, 0);
    expectVectorNear(VidlayVECTOR3(0.5f, 0, 1), reference->rotation, 0);
    expectVectorNear(VidlayVECTOR3(2, 2, 2), reference->scale, 0);
}

TEST(Universe3DParser, TheModelFolderAttributeIsFoundInAnyCase)
{
    // The folder is stored as written, with no slash added at its end. The document has no tree
    // element, and the attribute is read all the same.
    ParsedUniverse parsed("<universe3d VERSION='1' MODELFOLDER='resources/models'/>");
    EXPECT_EQ("resources/models", RenderableFactory::ModelFolder);
}

// Content belongs to the cell whose element encloses it, even when a child element comes in
// between. The root therefore gets its second reference after children 0 and 5 have closed, and
// child 0 gets its own after its child 3 has closed.
TEST(Universe3DParser, ChildElementsMirrorTheirNesting)
{
    ParsedUniverse parsed("<universe3d version='1' modelfolder=''><tree>"
                          "<content>" +
                          modelAt("0,0,0") +
                          "</content>"
                          "<child index='0' position='0,0,0'>"
                          "  <child index='3' position='0,0,0'><content>" +
                          modelAt("3,0,0") + modelAt("3,1,0") +
                          "</content></child>"
                          "  <content>" +
                          modelAt("1,0,0") +
                          "</content>"
                          "</child>"
                          "<child index='5' position='0,0,0'/>"
                          "<content>" +
                          modelAt("0,1,0") +
                          "</content>"
                          "<child index='2' position='0,0,0'><content/></child>"
                          "</tree></universe3d>");

    Universe3DOctTreeNode* root = parsed.root();
    EXPECT_EQ(2, parsed.references(root));
    Cell* first = root->getChildNodeAt(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, parsed.references(first));
    EXPECT_EQ(2, parsed.references(first->getChildNodeAt(3)));
    ASSERT_NE(nullptr, root->getChildNodeAt(5));
    // Child 5 has no content element, so it has no list; child 2 has an empty one and so an empty
    // list.
    EXPECT_EQ(-1, parsed.references(root->getChildNodeAt(5)));
    EXPECT_EQ(0, parsed.references(root->getChildNodeAt(2)));
    EXPECT_EQ(nullptr, root->getChildNodeAt(1));
    // The listing follows slot order, not document order: slot 2, with its empty list, comes
    // before slot 5, although 5 was read first. Each level adds a tab, and empty slots get no
    // line.
    EXPECT_EQ("Node(2)\n\tNode(1)\n\t\tNode(2)\n\tNode(0)\n\tNode\n", parsed.listing);
}

// The second model is the last one read before the move, and the second sequence the last one
// opened, so the move must belong to both. The first sequence stays empty.
TEST(Universe3DParser, AnimationsDriveTheLastModelReadAndJoinTheLastSequence)
{
    ParsedUniverse parsed(inContent(modelAt("0,0,0") + "<animationsequence/>" + modelAt("1,0,0") +
                                    "<animationsequence><move speed='1' acceleration='1' deceleration='1' "
                                    "to='4,0,0'/></animationsequence>"));

    Transformable3D first;
    Transformable3D second;
    // The models are attached only after parsing, so the move has to find its model through the
    // reference when it runs, not when it is read.
    parsed.reference(0)->transformable = &first;
    parsed.reference(1)->transformable = &second;
    AnimationSequence* sequence = AnimationSequence::getAllSequences()->last();
    ASSERT_NE(nullptr, sequence);
    testing::internal::CaptureStdout();
    // From x = 1 to 4 at speed 1 the move takes 1 s of ramp, 2 s of cruising and 1 s of braking.
    // 100 s is well past those 4 s, so the model stands at the target.
    sequence->update(100.0);
    testing::internal::GetCapturedStdout();

    expectVectorNear(VidlayVECTOR3(4, 0, 0), *second.getPosition(), 1e-5f);
    expectVectorNear(VidlayVECTOR3(0, 0, 0), *first.getPosition(), 0);
}

// Each document holds something the parser must refuse while carrying on with the rest. The exact
// output is compared, so a second message or a changed order fails the test as well.
TEST(Universe3DParser, ElementsThatCannotBePlacedAreIgnoredWithOneLine)
{
    // One character more than the longest path accepted, which is 127.
    const std::string longPath(128, 'p');
    struct Case
    {
        std::string xml;
        std::string line;
        int rootReferences;   // -1: no content list
    };
    // A refused model also clears the model to drive: the move after the long path doesn't fall
    // back to the earlier model. The content of a refused child goes to the enclosing cell, so the
    // root counts 1 for index 8 and for -1. Values are reported as written, hence the two spaces
    // before -2. 2147483648 is one above the largest 32-bit signed integer.
    const Case cases[] = {
        {"<universe3d version='1' modelfolder=''><tree>" + modelAt("0,0,0") + "</tree></universe3d>",
         "Universe3DParser: model before any content ignored\n", -1},
        {inContent("<model path='" + longPath + "' position='0,0,0' rotation='0,0,0' scale='1,1,1'/>"),
         "Universe3DParser: model path longer than 127 characters ignored: " + longPath + "\n", 0},
        {inContent(modelAt("0,0,0") + "<rotate speed='1,1,1' to='1,1,1' acceleration='1,1,1' deceleration='1,1,1'/>"),
         "Universe3DParser: rotate before any animationsequence ignored\n", 1},
        {inContent("<animationsequence><scale speed='1,1,1' to='1,1,1' acceleration='1,1,1' "
                   "deceleration='1,1,1'/></animationsequence>"),
         "Universe3DParser: scale without a model to drive ignored\n", 0},
        {inContent(modelAt("0,0,0") + "<model path='" + longPath +
                   "' position='0,0,0' rotation='0,0,0' scale='1,1,1'/><animationsequence>"
                   "<move speed='1' to='1,1,1' acceleration='1' deceleration='1'/></animationsequence>"),
         "Universe3DParser: model path longer than 127 characters ignored: " + longPath +
             "\nUniverse3DParser: move without a model to drive ignored\n",
         1},
        {"<universe3d version='1' modelfolder=''><tree><child index='8' position='0,0,0'><content>" + modelAt("0,0,0") +
             "</content></child></tree></universe3d>",
         "Universe3DParser: child index 8 outside 0 to 7 ignored\n", 1},
        {"<universe3d version='1' modelfolder=''><tree><child index='-1' position='0,0,0'><content>" +
             modelAt("0,0,0") + "</content></child></tree></universe3d>",
         "Universe3DParser: child index -1 outside 0 to 7 ignored\n", 1},
        {inContent(modelAt("0,0,0") + "<animationsequence><rotate speed='1,1,1' to='1,1,1' acceleration='1,1,1' "
                                      "deceleration='1,1,1' repeat='-1'/></animationsequence>"),
         "Universe3DParser: rotate ignored, its repeat -1 is negative\n", 1},
        {inContent(modelAt("0,0,0") + "<animationsequence><move speed='1' to='1,1,1' acceleration='1' "
                                      "deceleration='1' MIRROR=' -2'/></animationsequence>"),
         "Universe3DParser: move ignored, its mirror  -2 is negative\n", 1},
        {inContent(modelAt("0,0,0") + "<animationsequence><scale speed='1,1,1' to='1,1,1' acceleration='1,1,1' "
                                      "deceleration='1,1,1' mirror='2147483648'/></animationsequence>"),
         "Universe3DParser: scale ignored, its mirror 2147483648 is larger than 2147483647\n", 1},
    };
    for (const Case& c : cases)
    {
        ParsedUniverse parsed(c.xml);
        EXPECT_EQ(c.line, parsed.output) << c.xml;
        EXPECT_EQ(c.rootReferences, parsed.references(parsed.root())) << c.xml;
        // None of the cases may leave a child cell behind, not even those with a child element.
        EXPECT_FALSE(parsed.root()->hasChildren()) << c.xml;
    }
}

// Only the first absent attribute is reported, so each skipped element costs one line: a bare
// model names path, and a bare scale names speed.
TEST(Universe3DParser, ElementsWithoutARequiredAttributeAreSkippedWithOneLine)
{
    // The attributes shared by rotate and scale, without speed, so that a case can leave it out or
    // add it.
    const std::string vectors = " to='1,1,1' acceleration='1,1,1' deceleration='1,1,1'";
    const std::string tree = "<universe3d version='1' modelfolder=''><tree>";
    struct Case : NamedCase
    {
        std::string xml;
        // Without the parser's prefix and the last newline, which are added when comparing. A case
        // that expects two lines has to carry the newline and the second prefix itself.
        std::string line;
        int rootReferences;   // -1: no content list
        // Set for documents whose universe3d element is refused as a whole, which must leave the
        // static model folder untouched.
        bool keepsTheFolder = false;
    };
    // A model skipped for want of an attribute leaves nothing to drive, like one with too long a
    // path, so the rotate after it is refused instead of moving the earlier model. The content of
    // a child without an index lands in the root, while a child without a position here has no
    // content, so the root has no list.
    const Case cases[] = {
        {{"model without anything"}, inContent("<model/>"), "model ignored, it has no path attribute", 0},
        {{"model with an empty path"},
         inContent("<model path='' position='0,0,0' rotation='0,0,0' scale='1,1,1'/>"),
         "model ignored, its path is empty",
         0},
        {{"model without a scale"},
         inContent("<model path='a.xml' position='0,0,0' rotation='0,0,0'/>"),
         "model ignored, it has no scale attribute",
         0},
        {{"rotate without a speed"},
         inContent(modelAt("0,0,0") + "<animationsequence><rotate" + vectors + "/></animationsequence>"),
         "rotate ignored, it has no speed attribute",
         1},
        {{"scale without anything"},
         inContent(modelAt("0,0,0") + "<animationsequence><scale/></animationsequence>"),
         "scale ignored, it has no speed attribute",
         1},
        {{"move without a to"},
         inContent(modelAt("0,0,0") +
                   "<animationsequence><move speed='1' acceleration='1' deceleration='1'/></animationsequence>"),
         "move ignored, it has no to attribute",
         1},
        {{"an animation after a skipped model drives nothing"},
         inContent(modelAt("0,0,0") + "<model path='b.xml'/><animationsequence><rotate speed='1,1,1'" + vectors +
                   "/></animationsequence>"),
         "model ignored, it has no position attribute\nUniverse3DParser: rotate without a model to drive ignored",
         1},
        {{"child without anything"},
         tree + "<child><content>" + modelAt("0,0,0") + "</content></child></tree></universe3d>",
         "child ignored, it has no index attribute",
         1},
        {{"child without a position"},
         tree + "<child index='1'/></tree></universe3d>",
         "child ignored, it has no position attribute",
         -1},
        {{"universe3d without a model folder"},
         "<universe3d version='1'/>",
         "universe3d ignored, it has no modelfolder attribute",
         -1,
         true},
        {{"universe3d without a version"},
         "<universe3d modelfolder='elsewhere/'/>",
         "universe3d ignored, it has no version attribute",
         -1,
         true},
    };
    for (const Case& c : cases)
    {
        // Set anew for each case, because documents that are accepted overwrite it and the value
        // would carry over to the next one.
        RenderableFactory::ModelFolder = "before/";
        ParsedUniverse parsed(c.xml);
        EXPECT_EQ("Universe3DParser: " + c.line + "\n", parsed.output) << c;
        EXPECT_EQ(c.rootReferences, parsed.references(parsed.root())) << c;
        EXPECT_FALSE(parsed.root()->hasChildren()) << c;
        if (c.keepsTheFolder)
        {
            EXPECT_EQ("before/", RenderableFactory::ModelFolder) << c;
        }
    }
}

// A suite name of its own is needed because GoogleTest wants all tests of one suite to use the
// same fixture class, and the others here use none.
class Universe3DParserFullSequences : public SequenceFixture
{
};

TEST_F(Universe3DParserFullSequences, AnAnimationOfARefusedSequenceSaysSo)
{
    // Creates sequences until the container takes no more; the work is in the condition, so the
    // body is empty.
    while (makeSequence())
    {
    }
    ParsedUniverse parsed(inContent(modelAt("0,0,0") + "<animationsequence><move speed='1' to='1,1,1' acceleration='1' "
                                                       "deceleration='1'/></animationsequence>"));
    // The move names the refused sequence as its reason. It is neither reported as standing before
    // any sequence nor added to one made earlier.
    EXPECT_EQ("Universe3DParser: animationsequence ignored, the sequence container is full\n"
              "Universe3DParser: move ignored, its animationsequence was refused\n",
              parsed.output);
}

// The first cell must keep its single reference at x = 1. The two models of the second child join
// the root's list, which is why the root counts 2 although it has no content element of its own.
TEST(Universe3DParser, ASecondChildWithTheSameIndexIsIgnoredAndTheFirstKept)
{
    ParsedUniverse parsed("<universe3d version='1' modelfolder=''><tree>"
                          "<child index='2' position='0,0,0'><content>" +
                          modelAt("1,0,0") +
                          "</content></child>"
                          "<child index='2' position='0,0,0'><content>" +
                          modelAt("2,0,0") + modelAt("3,0,0") + "</content></child></tree></universe3d>");
    EXPECT_EQ("Universe3DParser: second child with index 2 ignored, the first is kept\n", parsed.output);
    Cell* first = parsed.root()->getChildNodeAt(2);
    ASSERT_EQ(1, parsed.references(first));
    EXPECT_FLOAT_EQ(1.0f, first->getData()->getAt(0)->position.x);
    // As for an index outside the slots, the contents stay with the enclosing node.
    EXPECT_EQ(2, parsed.references(parsed.root()));
    EXPECT_EQ("Node(2)\n\tNode(1)\n", parsed.listing);
}

TEST(Universe3DParser, APathOf127CharactersIsKeptWhole)
{
    // The longest path accepted; one character more is refused, as tested above.
    const std::string path(127, 'q');
    ParsedUniverse parsed(inContent("<model path='" + path + "' position='0,0,0' rotation='0,0,0' scale='1,1,1'/>"));
    ASSERT_EQ(1, parsed.references(parsed.root()));
    EXPECT_EQ(path, parsed.reference(0)->path);
}

// The second content element must add to the list the first one made. The overlay element between
// them is unknown to the parser and is passed over without disturbing the current cell.
TEST(Universe3DParser, TwoContentElementsOfOneNodeFillOneList)
{
    ParsedUniverse parsed("<universe3d version='1' modelfolder=''><tree><content>" + modelAt("1,0,0") +
                          "</content><overlay/><content>" + modelAt("2,0,0") + "</content></tree></universe3d>");
    ASSERT_EQ(2, parsed.references(parsed.root()));
    EXPECT_FLOAT_EQ(2.0f, parsed.reference(1)->position.x);
    EXPECT_EQ("Node(2)\n", parsed.listing);
}

// Absent counts read as 0, and the largest 32-bit signed value is still accepted for both. The
// counts are checked through the trace the animation prints when it runs.
TEST(Universe3DParser, RepeatAndMirrorCountsAreReadWhenGiven)
{
    struct Case
    {
        std::string animation;
        // The mirror count comes first, then the repeat count. The space at the end keeps 0/2 from
        // also matching a count such as 0/20.
        std::string counts;   // as the animation's trace reports them at its end
    };
    // With speed 1 and acceleration 1000 each ramp lasts a millisecond, so a distance of 1 takes
    // about a second and the update to 100 s reaches the end where the trace is printed.
    const std::string vectors = " speed='1,1,1' to='1,1,1' acceleration='1000,1000,1000' deceleration='1000,1000,1000'";
    const Case cases[] = {
        {"<move speed='1' acceleration='1000' deceleration='1000' to='1,0,0'/>", "mc/rc: 0/0 "},
        {"<move speed='1' acceleration='1000' deceleration='1000' to='1,0,0' repeat='2'/>", "mc/rc: 0/2 "},
        {"<rotate" + vectors + " MIRROR='1' Repeat='3'/>", "mc/rc: 1/3 "},
        {"<scale" + vectors + " mirror='4'/>", "mc/rc: 4/0 "},
        {"<rotate" + vectors + " mirror='2147483647' repeat='2147483647'/>", "mc/rc: 2147483647/2147483647 "},
    };
    for (const Case& c : cases)
    {
        ParsedUniverse parsed(
            inContent(modelAt("0,0,0") + "<animationsequence>" + c.animation + "</animationsequence>"));
        // Asserted first, since after a refusal the newest sequence would hold no animation to
        // trace.
        ASSERT_EQ("", parsed.output) << c.animation;
        AnimationSequence* sequence = AnimationSequence::getAllSequences()->last();
        ASSERT_NE(nullptr, sequence);
        testing::internal::CaptureStdout();
        sequence->update(100.0);
        std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, trace.find(c.counts)) << c.animation << "\n" << trace;
    }
}

// Here the parser loads the text itself: the file name is set, then the file is loaded, then
// parsed. The inner block ends the parser's life before anything is read from the universe, so a
// path still pointing into the loaded text would be dangling.
TEST(Universe3DParser, TheUniverseOutlivesTheTextItWasReadFrom)
{
    WorkingFolder folder;
    folder.write("universe3d.xml",
                 inContent("<model path='oak.xml' position='1,2,3' rotation='0,0,0' scale='1,1,1'/>"));
    Universe3D* universe = nullptr;
    testing::internal::CaptureStdout();
    {
        Universe3DParser parser;
        parser.setXMLFile("universe3d.xml");
        parser.loadXMLFile();
        parser.parse();
        universe = parser.getUniverse();
    }
    testing::internal::GetCapturedStdout();

    // The parser freed the text it loaded: all the universe holds is its own.
    ASSERT_NE(nullptr, universe->getRootNode()->getData());
    Transformable3DReference* reference = universe->getRootNode()->getData()->first();
    ASSERT_NE(nullptr, reference);
    EXPECT_STREQ("oak.xml", reference->path);
    EXPECT_EQ("models/", RenderableFactory::ModelFolder);
}
