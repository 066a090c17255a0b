/*
 * Checks how a RenderableFactory turns a placement record into a drawable model, from the XML file
 * on disk to the buffers on the GPU, and what remains when a step fails. The fixture puts a fake
 * GPU and a model folder into process-wide state before a test and takes them out afterwards.
 * Tests write their files into a working folder, fill the fixture's one reference through
 * reference() and hand it to the factory. Success shows in the returned pointer and in the
 * reference's transformable link, failure in the text captured from stdout.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "FakeGPU.h"
#include "WorkingFolder.h"
#include "pictor/Model.h"
#include "pictor/Renderable.h"
#include "pictor/RenderableFactory.h"
#include "pictor/Transformable3DReference.h"

using YarrimPT::IRenderable;
using YarrimPT::ITransformable3D;
using YarrimPT::Model;
using YarrimPT::Renderable;
using YarrimPT::RenderableFactory;
using YarrimPT::Transformable3DReference;
using YarrimVidlay::VidlayVECTOR3;

namespace
{
// Despite its name the model is a single triangle: three vertices, and indices 0 to 2 that stay
// below the vertex count.
const char* const quadFile = "<model version='1' name='Quad'><surface vertexcount='3' indexcount='3' indices='0,1,2'/>"
                             "<vertex position='0,0,0' texcoords='0,0,0' normal='0,0,-1'/>"
                             "<vertex position='1,0,0' texcoords='1,0,0' normal='0,0,-1'/>"
                             "<vertex position='0,1,0' texcoords='0,1,0' normal='0,0,-1'/>"
                             "<material texturepath='textures/quad.dds' type='2D'/></model>";

// Models made in a test body are held by its locals, so they are destroyed before TearDown takes
// the GPU away and before the gpu member itself goes.
class Factory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fake GPU is a member and so a new object for each test, which is why both the shared
        // pointer and the dummy textures are set up again here.
        Renderable::setGPU(&gpu);
        Model::createDummyTextures(&gpu);
        // The trailing slash is part of the value, because the factory adds no separator between
        // folder and path.
        RenderableFactory::ModelFolder = "resources/models/";
    }
    void TearDown() override
    {
        // The static pointer must not outlive gpu, which is destroyed with the fixture after this
        // method returns.
        Renderable::setGPU(nullptr);
        RenderableFactory::ModelFolder.clear();
    }

    // Fills the fixture's single reference and returns its address, so a second call overwrites
    // the path and pose of the first. The type and the transformable link are left as they were;
    // tests that call this in a loop clear the link themselves.
    Transformable3DReference* reference(const char* path)
    {
        std::strcpy(placement.path, path);
        placement.position = VidlayVECTOR3(1, 2, 3);
        placement.rotation = VidlayVECTOR3(0, 0, 0);
        placement.scale = VidlayVECTOR3(1, 1, 1);
        return &placement;
    }

    WorkingFolder folder;
    Fake::GPU gpu;
    RenderableFactory factory;
    Transformable3DReference placement;
};
}

TEST_F(Factory, MakesThePlacedModelAndLinksItIntoTheReference)
{
    folder.write("resources/models/quad.xml", quadFile);

    // The caller owns the returned object; the reference merely points at it.
    std::unique_ptr<IRenderable> made(factory.createFromTransformable3DReference(reference("quad.xml")));
    IRenderable* renderable = made.get();

    ASSERT_NE(nullptr, renderable);
    Model* model = dynamic_cast<Model*>(renderable);
    ASSERT_NE(nullptr, model);
    // The model is reached through two interfaces, and the reference stores the ITransformable3D
    // one, so the pointer is converted before the comparison.
    EXPECT_EQ(static_cast<ITransformable3D*>(model), placement.transformable);
    EXPECT_EQ("Quad", renderable->toString());
    // Unit scale, no rotation and the position (1, 2, 3) in the last row, at components 12 to 14.
    // The test never updates the matrix itself, so the factory has to return a model whose pose is
    // already worked out.
    const float placed[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    expectMatrixNear(placed, *renderable->getWorldMatrix(), 1e-6f);
    EXPECT_EQ(1u, gpu.factory.vertexbuffers.size());
}

TEST_F(Factory, JoinsTheFolderAndThePathAsTheyStand)
{
    // Without the slash, "resources/models" and "quad.xml" join to "resources/modelsquad.xml", and
    // the file is written under exactly that name.
    RenderableFactory::ModelFolder = "resources/models";
    folder.write("resources/modelsquad.xml", quadFile);
    std::unique_ptr<IRenderable> joined(factory.createFromTransformable3DReference(reference("quad.xml")));
    EXPECT_NE(nullptr, joined);

    // With the folder cleared the reference's path is used alone, so the file is looked for
    // directly in the working folder.
    RenderableFactory::ModelFolder.clear();
    folder.write("quad.xml", quadFile);
    std::unique_ptr<IRenderable> plain(factory.createFromTransformable3DReference(reference("quad.xml")));
    EXPECT_NE(nullptr, plain);
}

TEST_F(Factory, AModelThatCannotBeMadeLeavesTheReferenceWithoutOne)
{
    // Each pair holds the file's content, with null for no file at all, and the text the refusal
    // must contain. In the third case two vertices allow indices 0 and 1, so index 2 is refused.
    // The fourth has no indices that could be out of range and fails for want of a material.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "resources/models/model.xml not used: the file cannot be read"},
        {"<model version='1' name='x'><surface", "resources/models/model.xml not used: XML error: "},
        {"<model version='1' name='x'><surface vertexcount='2' indexcount='3' indices='0,1,2'/>"
         "<material texturepath='a.dds' type='2D'/></model>",
         "resources/models/model.xml not used: index 2 at or beyond the vertex count 2"},
        {"<model version='1' name='x'><surface vertexcount='3' indexcount='0' indices=''/></model>",
         "resources/models/model.xml not used: no material element"},
    };
    for (const auto& c : cases)
    {
        // Every case uses the name model.xml, so each gets a folder of its own.
        WorkingFolder caseFolder;
        if (c.first)
            caseFolder.write("resources/models/model.xml", c.first);
        Transformable3DReference* placed = reference("model.xml");
        // A link left from earlier would make the null check below meaningless, and reference()
        // does not reset it.
        placed->transformable = nullptr;

        testing::internal::CaptureStdout();
        IRenderable* renderable = factory.createFromTransformable3DReference(placed);
        std::string output = testing::internal::GetCapturedStdout();

        EXPECT_EQ(nullptr, renderable) << c.second;
        EXPECT_EQ(nullptr, placed->transformable) << c.second;
        // Looks for a fragment and not the whole output, because the XML case continues with the
        // parser's own message.
        EXPECT_NE(std::string::npos, output.find(c.second)) << output;
        EXPECT_TRUE(gpu.factory.vertexbuffers.empty()) << c.second;
    }
}

TEST_F(Factory, OnlyModelReferencesAreKnown)
{
    Transformable3DReference* placed = reference("quad.xml");
    // The other tests leave type alone and so depend on its default meaning a model. No file is
    // written here, and the exact output shows that the type is refused without a complaint about
    // an unreadable file.
    placed->type = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, factory.createFromTransformable3DReference(placed));
    EXPECT_EQ("RenderableFactory: unknown renderable type 1 of quad.xml\n", testing::internal::GetCapturedStdout());
}

TEST_F(Factory, AFullResourcePoolLeavesTheReferenceWithoutAModel)
{
    folder.write("resources/models/quad.xml", quadFile);
    // The texture file exists in this test, so the "2D" round fails because of the pool and not
    // because of an absent file.
    folder.write("textures/quad.dds", "quad");
    // Each round exhausts one kind of resource. Whichever it is, the factory must return null,
    // leave the link null and print the same message.
    for (const char* pool : {"2D", "vertexbuffer", "indexbuffer", "renderbuffer"})
    {
        gpu.factory.exhausted = pool;
        Transformable3DReference* placed = reference("quad.xml");
        placed->transformable = nullptr;

        testing::internal::CaptureStdout();
        IRenderable* renderable = factory.createFromTransformable3DReference(placed);
        std::string output = testing::internal::GetCapturedStdout();

        EXPECT_EQ(nullptr, renderable) << pool;
        EXPECT_EQ(nullptr, placed->transformable) << pool;
        EXPECT_NE(std::string::npos, output.find("RenderableFactory: model file resources/models/quad.xml not used: "
                                                 "the GPU has no room for its resources\n"))
            << pool << ": " << output;
    }
    gpu.factory.exhausted.clear();
}

// The quad takes 3 vertices of 36 bytes and 3 indices of 2; the point one
// vertex. A budget of two quads and a point refuses the third quad and
// charges nothing for it, so the point still fits; every reference reads
// and uploads its own copy.
TEST_F(Factory, ModelsPastTheWorldsBudgetAreRefusedAndTakeNothing)
{
    folder.write("resources/models/quad.xml", quadFile);
    folder.write("resources/models/point.xml",
                 "<model version='1' name='Point'><surface vertexcount='1' indexcount='0' indices=''/>"
                 "<vertex position='0,0,0' texcoords='0,0,0' normal='0,0,-1'/>"
                 "<material texturepath='textures/quad.dds' type='2D'/></model>");
    // A quad takes 108 + 6 = 114 bytes and a point 36, so the budget below is 228 + 36 = 264.
    const std::uint64_t quadBytes = 3 * 36 + 3 * 2, pointBytes = 36;
    RenderableFactory budgeted(2 * quadBytes + pointBytes);
    // The bytes left run 264, 150, 36 after two quads. The third quad needs 114 and is refused
    // with 36 left; the first point takes those 36, and the second point is refused with 0 left.
    const std::pair<const char*, bool> loads[] = {
        {"quad.xml", true}, {"quad.xml", true}, {"quad.xml", false}, {"point.xml", true}, {"point.xml", false}};
    // Keeps every result, nulls included, so that the loaded models are still alive when the
    // buffers are counted.
    std::vector<std::unique_ptr<IRenderable>> made;
    std::string refusals;
    for (const auto& load : loads)
    {
        Transformable3DReference* placed = reference(load.first);
        placed->transformable = nullptr;
        testing::internal::CaptureStdout();
        made.emplace_back(budgeted.createFromTransformable3DReference(placed));
        std::string output = testing::internal::GetCapturedStdout();
        // Anything printed before the factory's own prefix is cut off, which leaves only the
        // refusals for the exact comparison at the end.
        std::size_t refusal = output.find("RenderableFactory: ");
        if (refusal != std::string::npos)
            refusals += output.substr(refusal);
        // The size printed on failure is the number of the load, counted from 1: 3 stands for the
        // refused quad.
        EXPECT_EQ(load.second, made.back() != nullptr) << made.size();
        EXPECT_EQ(load.second, placed->transformable != nullptr) << made.size();
    }
    // Two quads and one point. Loading the same file twice gives two buffers, and a refused load
    // leaves none.
    EXPECT_EQ(3u, gpu.factory.vertexbuffers.size());
    EXPECT_EQ("RenderableFactory: model file resources/models/quad.xml not used: its vertices and indices take 114 "
              "bytes, where the world's budget for models has 36 of its 264 left\n"
              "RenderableFactory: model file resources/models/point.xml not used: its vertices and indices take 36 "
              "bytes, where the world's budget for models has 0 of its 264 left\n",
              refusals);
}
