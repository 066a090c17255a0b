/*
 * Tests the render tree from outside: XML documents are read from a working folder and judged by
 * the printed lines, the node listing and what a fake GPU recorded. RenderTreeFile supplies the
 * folder, the GPU and one tree, while inRoot, effect and allTypes assemble the documents. The
 * usual path is read, which writes rt.xml, hands its name to the tree and calls create; render,
 * print, Fill3D or a camera assignment may follow. The GPU is installed through global pointers,
 * so that must happen before a tree creates anything.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationWatch.h"
#include "DeleteRenderables.h"
#include "FakeGPU.h"
#include "FakeUniverse.h"
#include "WorkingFolder.h"
#include "pictor/CameraPerspective.h"
#include "pictor/Model.h"
#include "pictor/PictorTestSeam.h"
#include "pictor/RenderNodeAlphablending.h"
#include "pictor/RenderNodeStencil.h"
#include "pictor/RenderTree.h"
#include "pictor/Renderable.h"
#include "pictor/RenderableFactory.h"
#include "pictor/Transformable3DReference.h"
#include "pictor/Universe2D.h"
#include "pictor/Universe3DOctTreeNode.h"

using YarrimPT::CameraPerspective;
using YarrimPT::ContentList;
using YarrimPT::ERenderableType;
using YarrimPT::IRenderTree;
using YarrimPT::Model;
using YarrimPT::Renderable;
using YarrimPT::RenderableFactory;
using YarrimPT::RenderTree;
using YarrimPT::Transformable3DReference;
using YarrimPT::Universe2D;
using YarrimPT::Universe3DOctTreeNode;

namespace
{
// The printed lines without the file handler's own.
std::string ownLines(const std::string& printed)
{
    // The lengths 11 and 9 are those of the two prefixes; a shorter line simply compares unequal.
    // Each kept line gets a newline back, even a last one printed without it, so expected texts
    // must end in "\n".
    std::istringstream in(printed);
    std::string lines;
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 11, "FileHandler") != 0 && line.compare(0, 9, "progress:") != 0)
            lines += line + "\n";
    return lines;
}

// One surface with one triangle. Once placed in a universe item, it becomes a renderable of type
// 2, which allTypes gives to c.fx.
const char* const triangleFile =
    "<model version='1' name='Triangle'><surface vertexcount='3' indexcount='3' indices='0,1,2'/>"
    "<material texturepath='t.dds' type='2D'/></model>";

// A render tree read from a file written into a working folder of its own,
// with the effect files fx/a.fx to fx/f.fx, over a fake GPU.
class RenderTreeFile : public ::testing::Test
{
protected:
    // Passing false gives a fake GPU without a back buffer, which render targets depend on.
    explicit RenderTreeFile(bool hasBackbuffer = true)
        : gpu(hasBackbuffer)
    {
        // Each file's content differs ("effect a", "effect b"), so a test can tell from an
        // effect's contents which file was read.
        for (char name = 'a'; name <= 'f'; ++name)
            folder.write(std::string("fx/") + name + ".fx", std::string("effect ") + name);
        // Stands for an effect file that exists but cannot be parsed, unlike missing.fx, which is
        // never written.
        folder.write("fx/bad.fx", "malformed");
        YarrimPT::useGPUForTests(&gpu);
        Renderable::setGPU(&gpu);
        Model::createDummyTextures(&gpu);
    }
    ~RenderTreeFile() override
    {
        // This body runs before the members are destroyed, so the fixture's tree is deleted with
        // both pointers already null, and neither is left pointing at a dead GPU for the next
        // test.
        YarrimPT::useGPUForTests(nullptr);
        Renderable::setGPU(nullptr);
    }

    // Reads the document into the tree; returns the lines it printed.
    std::string read(const std::string& document, RenderTree& into)
    {
        // Overwrites the rt.xml of an earlier call, so one test can read many documents, each into
        // a tree of its own.
        folder.write("rt.xml", document);
        into.useFile("rt.xml");
        testing::internal::CaptureStdout();
        into.create();
        return ownLines(testing::internal::GetCapturedStdout());
    }
    std::string read(const std::string& document) { return read(document, tree); }

    std::string listing()
    {
        // The listing is available just as a file, so it is printed into the working folder and
        // read back.
        tree.print("rendertree.txt");
        return folder.read("rendertree.txt");
    }

    // Looks an effect up by its src without the folder: fx/a.fx is found as "a.fx". Gives the
    // first match or null, and the pointer leads to the factory's own object, so callers must not
    // delete it.
    Fake::Effect* effectNamed(const std::string& name)
    {
        for (Fake::Effect& effect : gpu.factory.effects)
            if (effect.name == name)
                return &effect;
        return nullptr;
    }

    // The order matters: members are destroyed in reverse, so the tree goes first, while the GPU
    // and the folder still exist.
    WorkingFolder folder;
    Fake::GPU gpu;
    RenderTree tree;
};

// The same files and tree, but over a GPU that reports no back buffer.
class RenderTreeOnOpenGL : public RenderTreeFile
{
protected:
    RenderTreeOnOpenGL()
        : RenderTreeFile(false)
    {
    }
};

// The slash in 'fx/' is needed, because folder and src are joined without a separator.
std::string inRoot(const std::string& elements)
{
    return "<root effectsfolder='fx/'>" + elements + "</root>";
}

// By default the effect holds one plain pass; empty content gives a self-closing element instead.
// effect('a', 2, "") yields <effect src='a.fx' renderabletype='2'/>.
std::string effect(char name, int type, const std::string& content = "<pass/>")
{
    std::string element = std::string("<effect src='") + name + ".fx' renderabletype='" + std::to_string(type) + "'";
    return content.empty() ? element + "/>" : element + ">" + content + "</effect>";
}

// One effect per renderable type 0 to 5, named a to f.
std::string allTypes()
{
    // Type and letter advance together, so type 2 belongs to c.fx, where the Fill3D test looks for
    // its models.
    std::string elements;
    for (int type = 0; type < 6; ++type)
        elements += effect(static_cast<char>('a' + type), type);
    return inRoot(elements);
}
}

TEST_F(RenderTreeFile, NodeElementsGiveTheTreeItsShape)
{
    // Pairs the elements inside the root with the expected listing, where each level of node
    // nesting adds a TAB. Unknown elements such as group and wrap make no node and no level, but
    // their children are still read. Element names are case-sensitive, so Effect and Stencil make
    // nothing.
    const std::pair<std::string, std::string> cases[] = {
        {effect('a', 0) + effect('b', 1), "RenderNodeEffect\nRenderNodeEffect\n"},
        {"<alphablending>" + effect('a', 0) + "</alphablending><stencil/>",
         "RenderNodeAlphablending\n\tRenderNodeEffect\nRenderNodeStencil\n"},
        {"<alphablending>" + effect('a', 0, "") + "</alphablending><stencil/>",
         "RenderNodeAlphablending\n\tRenderNodeEffect\nRenderNodeStencil\n"},
        {effect('a', 0, "") + effect('b', 1), "RenderNodeEffect\nRenderNodeEffect\n"},
        {"<alphablending><group><wrap>" + effect('a', 0) + "</wrap></group></alphablending>" + effect('b', 1),
         "RenderNodeAlphablending\n\tRenderNodeEffect\nRenderNodeEffect\n"},
        {"<alphablending><stencil>" + effect('a', 0) + "</stencil>" + effect('b', 1) + "</alphablending><stencil/>",
         "RenderNodeAlphablending\n\tRenderNodeStencil\n\t\tRenderNodeEffect\n\tRenderNodeEffect\nRenderNodeStencil\n"},
        {"<stencil>text</stencil>" + effect('a', 0), "RenderNodeStencil\nRenderNodeEffect\n"},
        {"<Effect src='a.fx' renderabletype='0'/><Stencil/>", ""},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        // A new tree for each case keeps nodes of the previous one out of the listing.
        RenderTree fresh;
        read(inRoot(c.first), fresh);
        fresh.print("rendertree.txt");
        EXPECT_EQ(c.second, folder.read("rendertree.txt")) << c.first;
    }
}

TEST_F(RenderTreeFile, LongSiblingRunsAndDeepNestingAreReadDrawnAndListed)
{
    // So many siblings would exhaust the stack if reading, drawing, listing or deleting them
    // recursed from one sibling to the next.
    std::string siblings;
    for (int i = 0; i < 200000; ++i)
        siblings += "<stencil/>";
    EXPECT_EQ("", read(inRoot(siblings)));
    tree.render();
    const std::string listed = listing();
    EXPECT_EQ(200000, std::count(listed.begin(), listed.end(), '\n'));

    // With the root element, 256 levels are read; one more refuses the file.
    auto nested = [](int levels)
    {
        std::string xml;
        for (int i = 0; i < levels; ++i)
            xml += "<alphablending>";
        for (int i = 0; i < levels; ++i)
            xml += "</alphablending>";
        return inRoot(xml);
    };
    // 255 nested elements plus the root make exactly the permitted 256 levels; the tree below,
    // with 256 plus the root, is one over.
    RenderTree deepest;
    EXPECT_EQ("", read(nested(255), deepest));
    deepest.render();
    std::string expected;
    // Depth 0 has no TAB and the deepest node, at depth 254, has 254.
    for (int depth = 0; depth < 255; ++depth)
        expected += std::string(depth, '\t') + "RenderNodeAlphablending\n";
    deepest.print("rendertree.txt");
    // Compared as a bool because EXPECT_EQ would print both texts on failure, each over 38,000
    // characters long.
    EXPECT_TRUE(expected == folder.read("rendertree.txt")) << "one line per level, one more TAB each";
    RenderTree tooDeep;
    EXPECT_EQ("RenderTree: XML error in rt.xml: elements nested more than 256 deep\n", read(nested(256), tooDeep));
}

TEST_F(RenderTreeFile, NodesRenderInDocumentOrderWhateverTheirNesting)
{
    read(inRoot(effect('a', 0) + "<alphablending>" + effect('b', 1, "<pass/><pass/>") + "<stencil>" + effect('c', 2) +
                "</stencil></alphablending>" + effect('d', 3)));
    // Drops whatever reading logged, so the comparison covers rendering alone.
    gpu.log.clear();
    tree.render();
    // A parent's effects come before those of its nested nodes, and d.fx follows once the whole
    // subtree is done. b.fx is logged once although it has two passes.
    EXPECT_EQ((Fake::CallLog{"effect a.fx", "effect b.fx", "effect c.fx", "effect d.fx"}), gpu.log);
    EXPECT_EQ(2u, effectNamed("b.fx")->passes.size());
}

TEST_F(RenderTreeFile, AnEffectIsReadFromTheFolderRunIntoItsName)
{
    // 'fx' and 'a.fx' join to fxa.fx in the top folder, not fx/a.fx. The content "joined" proves
    // which was read, since fx/a.fx holds "effect a". The odd capitals show that attribute names,
    // unlike element names, match in any case.
    folder.write("fxa.fx", "joined");
    read("<root EffectsFolder='fx'><effect SRC='a.fx' RenderableType='0'/></root>");
    ASSERT_EQ(1u, gpu.factory.effects.size());
    EXPECT_EQ("a.fx", gpu.factory.effects.front().name);
    EXPECT_EQ("joined", gpu.factory.effects.front().contents);
}

TEST_F(RenderTreeFile, RenderableTypesSelectTheEffectNodes)
{
    IRenderTree& renderTree = tree;
    // The number may have a leading space or trailing text: ' 3' and '3x' both count as type 3. So
    // a and d compete for type 2, b and c for type 3.
    read(inRoot(effect('a', 2) + "<effect src='b.fx' renderabletype=' 3'/>" +
                "<effect src='c.fx' renderabletype='3x'/>" + effect('d', 2)));
    CameraPerspective camera;
    ERenderableType types[] = {static_cast<ERenderableType>(2), static_cast<ERenderableType>(3)};
    renderTree.assignCameraToRenderableTypes(types, 2, &camera);

    EXPECT_EQ(nullptr, effectNamed("a.fx")->cameraMatrix) << "a later effect of the same type takes the entry";
    EXPECT_EQ(camera.getTransformationMatrix(), effectNamed("d.fx")->cameraMatrix);
    EXPECT_EQ(nullptr, effectNamed("b.fx")->cameraMatrix);
    EXPECT_EQ(camera.getTransformationMatrix(), effectNamed("c.fx")->cameraMatrix);
    // Losing the entry for its type does not remove an effect from the tree: all four nodes are
    // still listed.
    EXPECT_EQ("RenderNodeEffect\nRenderNodeEffect\nRenderNodeEffect\nRenderNodeEffect\n", listing());
}

TEST_F(RenderTreeFile, PassesGetTheirRenderTargetsAndTheirTextures)
{
    // Held by pointer so that the tree can be deleted midway, while the fake GPU and its effects
    // live on.
    std::unique_ptr<RenderTree> renderTree(new RenderTree);
    read(inRoot(effect('a', 0,
                       "<pass type='fullscreenquad'><rendertarget id='glow'/></pass>"
                       "<pass type='FullScreenQuad'><rendertargettexture id='glow'/></pass>")),
         *renderTree);

    Fake::Effect* a = effectNamed("a.fx");
    ASSERT_EQ(2u, a->passes.size());
    Fake::Pass& first = a->passes[0];
    Fake::Pass& second = a->passes[1];
    EXPECT_TRUE(first.fullscreenQuad);
    // The value of type is case-sensitive, unlike attribute names: 'FullScreenQuad' is accepted
    // without a message but gives an ordinary pass.
    EXPECT_FALSE(second.fullscreenQuad);
    ASSERT_EQ(1u, gpu.factory.rendertargets.size());
    Fake::Rendertarget& target = gpu.factory.rendertargets.front();
    EXPECT_EQ(640u, target.description[0]);
    EXPECT_EQ(480u, target.description[1]);
    EXPECT_EQ(22u, target.description[2]);
    EXPECT_EQ(0, Fake::PixelBuffer::alive()) << "the back-buffer description is deleted after use";
    ASSERT_EQ(1u, first.targets.size());
    EXPECT_EQ(&target, first.targets.front());
    ASSERT_EQ(1u, second.textures.size());
    // The second pass samples the very target the first one draws to, found through the shared id
    // 'glow'. The target must therefore be declared earlier in the document than the texture that
    // uses it.
    EXPECT_EQ(target.getTextureHandle(), second.textures.front());
    EXPECT_STREQ("glow", second.textureNames.front());

    // The effects outlive the render tree, and so must the text their names point into.
    renderTree.reset();
    EXPECT_STREQ("glow", second.textureNames.front());
}

TEST_F(RenderTreeFile, DeletingItFreesWhatItReadButKeepsTheText)
{
    // Contains every kind of node plus a render target, so each type in the table below has at
    // least one object to count.
    const std::string document =
        inRoot("<alphablending>" + effect('a', 0) + "<stencil>" + effect('b', 1) + "</stencil></alphablending>" +
               effect('c', 2,
                      "<pass type='fullscreenquad'><rendertarget id='glow'/></pass>"
                      "<pass><rendertargettexture id='glow'/></pass>"));
    using AllocationWatch::virtualTableOf;
    // An object with virtual functions carries the address of its class's virtual table, which
    // lets the watch recognise the type of a raw memory block.
    const std::pair<const char*, const void*> objects[] = {
        {"effect nodes", virtualTableOf<YarrimPT::RenderNodeEffect>()},
        {"alpha-blending nodes", virtualTableOf<YarrimPT::RenderNodeAlphablending>()},
        {"stencil nodes", virtualTableOf<YarrimPT::RenderNodeStencil>()},
        {"tree nodes", virtualTableOf<YarrimCollections::Node<YarrimPT::IRenderNode>>()},
        {"the node tree", virtualTableOf<YarrimCollections::Tree<YarrimPT::IRenderNode>>()},
        {"the render-target map", virtualTableOf<YarrimCollections::MappingNamed<YarrimVidlay::IVidlayRendertarget>>()},
        {"the parser", virtualTableOf<YarrimPT::RenderTreeParser>()},
    };

    // Started before the tree is allocated, so the tree's own parts are recorded, and after
    // document was built, so that string is not among the new blocks.
    AllocationWatch::start();
    RenderTree* renderTree = new RenderTree;
    read(document, *renderTree);
    const std::vector<AllocationWatch::Block> afterReading = AllocationWatch::alive();
    // Finding each type alive first gives the zero counts after deletion their meaning; a type the
    // watch could not recognise would otherwise pass unnoticed.
    for (const auto& object : objects)
        EXPECT_LT(0, AllocationWatch::countObjects(afterReading, object.second)) << object.first;
    delete renderTree;
    const std::vector<AllocationWatch::Block> afterDeleting = AllocationWatch::stop();
    for (const auto& object : objects)
        EXPECT_EQ(0, AllocationWatch::countObjects(afterDeleting, object.second)) << object.first;
    // Parsed in place, the text still begins with its first element's name.
    const auto isText = [&](const AllocationWatch::Block& block) {
        // The extra byte is the terminating zero. Testing the size first also ensures the block is
        // long enough for the five characters compared next.
        return block.size == document.size() + 1 &&
               std::strncmp(static_cast<const char*>(block.address), "<root", 5) == 0;
    };
    EXPECT_EQ(1, std::count_if(afterDeleting.begin(), afterDeleting.end(), isText))
        << "the effects keep pass names that point into it";
}

TEST_F(RenderTreeFile, ElementsThatCannotBeBuiltAreSkippedWithOneLine)
{
    // Each document is paired with every line it must print. A skipped element is remembered, so
    // its children say "its effect was skipped" rather than "it follows no effect". In the last
    // case the skipped pass is still the latest one when a.fx begins, so rendertarget y is refused
    // on its account; the next <pass/> succeeds, and the texture then fails merely because no
    // target has the id z.
    const std::pair<std::string, std::string> cases[] = {
        {inRoot(effect('a', 6, "")), "RenderTreeParser: effect skipped, renderabletype \"6\" is not 0 to 5\n"},
        {inRoot(effect('a', -1, "")), "RenderTreeParser: effect skipped, renderabletype \"-1\" is not 0 to 5\n"},
        {inRoot("<effect src='a.fx' renderabletype='two'><pass/></effect>"),
         "RenderTreeParser: effect skipped, renderabletype \"two\" is not 0 to 5\n"
         "RenderTreeParser: pass skipped, its effect was skipped\n"},
        {inRoot("<effect renderabletype='1'/>"), "RenderTreeParser: effect skipped, it needs src and renderabletype\n"},
        {inRoot("<effect src='a.fx'/>"), "RenderTreeParser: effect skipped, it needs src and renderabletype\n"},
        {inRoot("<effect src='missing.fx' renderabletype='1'/>"),
         "RenderTreeParser: effect skipped, its file fx/missing.fx cannot be read\n"},
        {inRoot("<effect src='bad.fx' renderabletype='1'/>"),
         "RenderTreeParser: effect skipped, XML error in fx/bad.fx: expected <\n"},
        {inRoot("<pass/>"), "RenderTreeParser: pass skipped, it follows no effect\n"},
        {inRoot(effect('a', 0, "<rendertarget id='x'/>")),
         "RenderTreeParser: rendertarget skipped, it follows no pass\n"},
        {inRoot(effect('a', 0, "<rendertargettexture id='x'/>")),
         "RenderTreeParser: rendertargettexture skipped, it follows no pass\n"},
        {inRoot(effect('a', 0, "<pass><rendertargettexture id='x'/></pass>")),
         "RenderTreeParser: rendertargettexture skipped, no rendertarget has the id x\n"},
        {inRoot(effect('a', 0, "<pass><rendertarget/><rendertargettexture/></pass>")),
         "RenderTreeParser: rendertarget skipped, it has no id\n"
         "RenderTreeParser: rendertargettexture skipped, it has no id\n"},
        {"<root>" + effect('a', 0, "") + "</root>", "RenderTreeParser: root skipped, it has no effectsfolder\n"
                                                    "RenderTreeParser: effect skipped, its file a.fx cannot be read\n"},
        {inRoot(effect('a', 0) + "<Pass/>"), ""},
        {inRoot("<effect src='missing.fx' renderabletype='1'><pass><rendertargettexture id='x'/></pass></effect>" +
                effect('a', 0, "<rendertarget id='y'/><pass/><rendertargettexture id='z'/>")),
         "RenderTreeParser: effect skipped, its file fx/missing.fx cannot be read\n"
         "RenderTreeParser: pass skipped, its effect was skipped\n"
         "RenderTreeParser: rendertargettexture skipped, its pass was skipped\n"
         "RenderTreeParser: rendertarget skipped, its pass was skipped\n"
         "RenderTreeParser: rendertargettexture skipped, no rendertarget has the id z\n"},
    };
    for (const auto& c : cases)
    {
        RenderTree fresh;
        EXPECT_EQ(c.second, read(c.first, fresh)) << c.first;
    }
}

TEST_F(RenderTreeFile, FullResourcePoolsSkipTheirElementWithOneLine)
{
    // Names the fake factory's pool that is full, the document to read and the lines expected from
    // it.
    struct Case
    {
        const char* pool;
        std::string document;
        std::string lines;
    };
    // A full pool costs the element and whatever depends on it, and reading continues. With no
    // room for target x, its pass remains, but the texture naming x finds no such id.
    const Case cases[] = {
        {"effect", inRoot(effect('a', 0) + "<stencil/>"),
         "RenderTreeParser: effect skipped, there is no room for another effect\n"
         "RenderTreeParser: pass skipped, its effect was skipped\n"},
        {"pass", inRoot(effect('a', 0, "<pass><rendertarget id='x'/></pass>")),
         "RenderTreeParser: pass skipped, there is no room for another pass\n"
         "RenderTreeParser: rendertarget skipped, its pass was skipped\n"},
        {"pass", inRoot(effect('a', 0, "<pass type='fullscreenquad'/>")),
         "RenderTreeParser: fullscreenquad pass skipped, there is no room for another pass\n"},
        {"rendertarget", inRoot(effect('a', 0, "<pass><rendertarget id='x'/><rendertargettexture id='x'/></pass>")),
         "RenderTreeParser: rendertarget skipped, there is no room for another render target\n"
         "RenderTreeParser: rendertargettexture skipped, no rendertarget has the id x\n"},
    };
    for (const Case& c : cases)
    {
        gpu.factory.exhausted = c.pool;
        RenderTree fresh;
        EXPECT_EQ(c.lines, read(c.document, fresh)) << c.pool;
        // The back-buffer description must be freed on the failing paths too, including the one
        // where no render target can be made.
        EXPECT_EQ(0, Fake::PixelBuffer::alive()) << c.pool;
    }
    gpu.factory.exhausted.clear();
}

TEST_F(RenderTreeOnOpenGL, RenderTargetsAndFullScreenQuadsAreSkippedWithOneLine)
{
    // The two passes fail differently. The first cannot be made as a full-screen quad, which takes
    // target x with it; the second is made, but target y needs a back buffer, so the texture y has
    // nothing to refer to.
    std::string lines = read(inRoot(effect('a', 0,
                                           "<pass type='fullscreenquad'><rendertarget id='x'/></pass>"
                                           "<pass><rendertarget id='y'/><rendertargettexture id='y'/></pass>")));
    EXPECT_EQ("RenderTreeParser: fullscreenquad pass skipped, the effect cannot make one: The method or operation is "
              "not implemented.\n"
              "RenderTreeParser: rendertarget skipped, its pass was skipped\n"
              "RenderTreeParser: rendertarget skipped, the GPU reports no back buffer\n"
              "RenderTreeParser: rendertargettexture skipped, no rendertarget has the id y\n",
              lines);
    // The remaining pass is the second, plain one.
    ASSERT_EQ(1u, effectNamed("a.fx")->passes.size());
    EXPECT_TRUE(gpu.factory.rendertargets.empty());
}

TEST_F(RenderTreeFile, AnUnreadableFileLeavesAnEmptyTree)
{
    // The first document never closes its elements; a null pointer means that no rt.xml is written
    // at all.
    const std::pair<const char*, std::string> cases[] = {
        {"<root effectsfolder='fx/'><effect src='a.fx' renderabletype='0'>", "RenderTree: XML error in rt.xml: "},
        {nullptr, ""},
    };
    for (const auto& c : cases)
    {
        // A folder for each case, so the second does not find the first one's rt.xml.
        WorkingFolder empty;
        RenderTree fresh;
        if (c.first)
            empty.write("rt.xml", c.first);
        fresh.useFile("rt.xml");
        testing::internal::CaptureStdout();
        fresh.create();
        // Rendering and printing must still work after a failed create, and the listing is written
        // even though it is empty.
        fresh.render();
        fresh.print("rendertree.txt");
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, output.find(c.second)) << output;
        EXPECT_TRUE(empty.exists("rendertree.txt"));
        EXPECT_EQ("", empty.read("rendertree.txt"));
        // The unclosed document does name a valid effect, yet none is made: a malformed file is
        // refused as a whole, not read up to the error.
        EXPECT_TRUE(gpu.factory.effects.empty());
    }
}

TEST_F(RenderTreeFile, Fill3DRegistersTheModelsOfEachItemOnce)
{
    read(allTypes());
    folder.write("models/triangle.xml", triangleFile);
    // A static setting that would carry over into other tests, hence the clear() at the end.
    RenderableFactory::ModelFolder = "models/";
    Transformable3DReference references[2];
    // Both references name the same file but are separate placements, so each must get a
    // renderable of its own.
    std::strcpy(references[0].path, "triangle.xml");
    std::strcpy(references[1].path, "triangle.xml");
    ContentList content;
    content.append(&references[0]);
    content.append(&references[1]);
    Universe3DOctTreeNode root;
    root.setData(&content);
    Fake::Universe universe;
    universe.item = &root;

    tree.Fill3D(&universe);
    // The item has not changed, so this call must add nothing, although it asks the universe for
    // the current item again: determined reaches 2.
    tree.Fill3D(&universe);

    Fake::Effect* models = effectNamed("c.fx");
    ASSERT_EQ(2u, models->renderables.size());
    EXPECT_EQ(2u, gpu.factory.vertexbuffers.size()) << "each model file is read once";
    EXPECT_NE(models->renderables[0], models->renderables[1]);
    EXPECT_EQ(2, universe.determined);

    // Visiting another item makes the tree forget the first. Going back registers two more models
    // beside the two already there, hence 4.
    Universe3DOctTreeNode other;
    universe.item = &other;
    tree.Fill3D(&universe);
    universe.item = &root;
    tree.Fill3D(&universe);
    EXPECT_EQ(4u, models->renderables.size()) << "a new item makes and registers its models again";
    RenderableFactory::ModelFolder.clear();
    // The effect's list holds the models of both visits, so deleting through it frees all four.
    for (YarrimVidlay::IVidlayRenderable* model : models->renderables)
        delete model;
}

TEST_F(RenderTreeFile, ItemsOfOtherUniversesAndNoItemRegisterNothing)
{
    read(allTypes());
    Universe2D flat;
    CameraPerspective camera;
    // The camera is set before the current item is asked for below.
    static_cast<YarrimPT::IUniverse&>(flat).setCamera(&camera);
    Fake::Universe universe;
    // An item from a 2D universe is not an octree node, so Fill3D must recognise that and leave it
    // alone.
    universe.item = flat.determineCurrentItem();
    tree.Fill3D(&universe);
    universe.item = nullptr;
    tree.Fill3D(&universe);
    tree.Fill2D(&universe);
    for (Fake::Effect& effect : gpu.factory.effects)
        EXPECT_TRUE(effect.renderables.empty()) << effect.name;
}

TEST_F(RenderTreeFile, TypesWithoutAnEffectAreSkippedWithOneLine)
{
    read(inRoot(effect('a', 0)));
    CameraPerspective camera;
    // Type 2 has no effect here and comes first, so type 0 gets its camera only if the loop
    // carries on after a miss.
    ERenderableType types[] = {static_cast<ERenderableType>(2), static_cast<ERenderableType>(0)};
    IRenderTree& renderTree = tree;

    testing::internal::CaptureStdout();
    // A count of 0 must leave the array unread: no message for type 2 and no camera for type 0.
    renderTree.assignCameraToRenderableTypes(types, 0, &camera);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(nullptr, effectNamed("a.fx")->cameraMatrix);

    testing::internal::CaptureStdout();
    renderTree.assignCameraToRenderableTypes(types, 2, &camera);
    EXPECT_EQ("RenderTree: no effect for renderable type 2, skipped\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(camera.getTransformationMatrix(), effectNamed("a.fx")->cameraMatrix);

    // Written to the top folder, since this test sets no ModelFolder.
    folder.write("triangle.xml", triangleFile);
    Transformable3DReference reference;
    std::strcpy(reference.path, "triangle.xml");
    ContentList content;
    content.append(&reference);
    Universe3DOctTreeNode root;
    root.setData(&content);
    Fake::Universe universe;
    universe.item = &root;
    testing::internal::CaptureStdout();
    tree.Fill3D(&universe);
    std::string output = testing::internal::GetCapturedStdout();
    // Searched for rather than compared whole, because this output has not been through ownLines
    // and may hold the file handler's lines.
    EXPECT_NE(std::string::npos, output.find("RenderTree: no effect for renderable type 2, skipped\n")) << output;
    // With no effect to take them, the models made for the item are reached through its node and
    // freed here.
    deleteRenderables(root.getRenderables());
}

TEST(RenderTree, BeforeCreateItDrawsNothingAndListsAnEmptyTree)
{
    WorkingFolder folder;
    // An existing listing must be replaced by the empty one, neither kept nor appended to.
    folder.write("rendertree.txt", "an older listing");
    RenderTree tree;
    tree.render();
    tree.print("rendertree.txt");
    EXPECT_EQ("", folder.read("rendertree.txt"));
}

TEST(RenderTree, IsNamedRenderTree)
{
    RenderTree tree;
    EXPECT_EQ("RenderTree", tree.toString());
}
