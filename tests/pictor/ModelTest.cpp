/*
 * Runs Model against a fake GPU that keeps textures, buffers and a log of calls for inspection.
 * Texture files hold short words instead of images, so a texture's contents tell which file it
 * came from. The GPU and the placeholder textures are shared by all models: a test sets the GPU,
 * writes its files, calls createDummyTextures and only then create on a model. Tests then find the
 * textures through the handles in the model's effect parameters.
 */
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeGPU.h"
#include "WorkingFolder.h"
#include "pictor/Model.h"
#include "pictor/Renderable.h"

using YarrimPT::IRenderable;
using YarrimPT::Material;
using YarrimPT::Model;
using YarrimPT::Renderable;
using YarrimVidlay::VidlayEffectParameter;
using YarrimVidlay::VidlaySurface;
using YarrimVidlay::VidlayVertex;

namespace
{
// Each path with the words its file holds; the order is that of the maps: colour, relief, rrae.
const std::pair<const char*, const char*> placeholders[] = {
    {"resources/textures/dummy2d.dds", "placeholder colour"},
    {"resources/textures/dummy2drel.dds", "placeholder relief"},
    {"resources/textures/dummy2drrae.dds", "placeholder rrae"},
};

void writePlaceholders(const WorkingFolder& folder)
{
    for (const auto& placeholder : placeholders)
        folder.write(placeholder.first, placeholder.second);
}

// A quad of 4 vertices and 6 indices with a colour map of the given kind.
Model* quad(int materialType = 0)
{
    // Surface, material and their arrays are made with new because the model takes them over and
    // frees them when deleted. The caller deletes the model.
    VidlaySurface* surface = new VidlaySurface;
    surface->vertexCount = 4;
    // The parentheses zero the vertices, so just x differs between them and every component has a
    // defined value.
    surface->vertices = new VidlayVertex[4]();
    for (int i = 0; i < 4; ++i)
        surface->vertices[i].position.x = static_cast<float>(i);
    surface->indexCount = 6;
    surface->indices = new unsigned short[6]{0, 1, 2, 2, 1, 3};
    Material* material = new Material;
    material->texturePath = "textures/stone.dds";
    material->type = materialType;

    Model* model = new Model;
    model->name = "quad";
    model->setSurface(surface);
    model->setMaterial(material);
    return model;
}

// Copies ten entries whatever count says, because the tests also look at the world matrix in entry
// 3 and the unused entries after it, which lie beyond the reported count of 3.
std::vector<VidlayEffectParameter> parametersOf(Model* model)
{
    VidlayEffectParameter* parameters = nullptr;
    unsigned int count = 0;
    model->getEffectParameter(parameters, count);
    return std::vector<VidlayEffectParameter>(parameters, parameters + 10);
}

// The fake texture whose native handle an effect parameter holds.
Fake::Texture* textureOf(Fake::GPU& gpu, const VidlayEffectParameter& parameter)
{
    // Matches by handle, not by position, so it works in whatever order the textures were made.
    // The pointer refers into the factory's own container.
    for (Fake::Texture& texture : gpu.factory.textures)
        if (texture.get() == parameter.value)
            return &texture;
    return nullptr;
}

class ModelOnGPU : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Renderable::setGPU(&gpu);
        // No placeholder files here: clears what an earlier test left.
        Model::createDummyTextures(&gpu);
    }
    // The pointer is shared by all renderables and would otherwise outlive the fake GPU, which is
    // destroyed with the fixture.
    void TearDown() override { Renderable::setGPU(nullptr); }

    WorkingFolder folder;
    Fake::GPU gpu;
};
}

TEST_F(ModelOnGPU, CompanionMapsComeFromTheirFilesOrThePlaceholders)
{
    struct Case
    {
        std::vector<std::string> files;   // each holding its own stem
        bool placeholders;
        // What each of the three maps shows; empty: a texture left unmade.
        std::string colour, relief, rrae;
    };
    // The companions' names come from the colour map's path: textures/stone.dds leads to
    // textures/stone_rel.dds and textures/stone_rrae.dds. The third row shows that they are looked
    // for even when the colour map itself is missing.
    const Case cases[] = {
        {{"textures/stone.dds", "textures/stone_rel.dds", "textures/stone_rrae.dds"},
         true,
         "stone",
         "stone_rel",
         "stone_rrae"},
        {{"textures/stone.dds", "textures/stone_rel.dds"}, true, "stone", "stone_rel", "placeholder rrae"},
        {{"textures/stone_rrae.dds"}, true, "placeholder colour", "placeholder relief", "stone_rrae"},
        {{"textures/stone.dds"}, false, "stone", "", ""},
        {{}, false, "", "", ""},
    };
    for (const Case& c : cases)
    {
        // A fresh folder and GPU for each row, so that no file or texture of an earlier row can
        // satisfy this one.
        WorkingFolder caseFolder;
        Fake::GPU caseGPU;
        Renderable::setGPU(&caseGPU);
        for (const std::string& file : c.files)
            caseFolder.write(file, std::filesystem::path(file).stem().string());
        if (c.placeholders)
            writePlaceholders(caseFolder);
        // Has to follow the writing of the files and the change of GPU: it replaces the shared
        // placeholders of the previous row, which belong to a GPU that is gone.
        Model::createDummyTextures(&caseGPU);
        Model* model = quad();
        model->create();

        std::vector<VidlayEffectParameter> parameters = parametersOf(model);
        const std::string* expected[] = {&c.colour, &c.relief, &c.rrae};
        for (int i = 0; i < 3; ++i)
        {
            Fake::Texture* texture = textureOf(caseGPU, parameters[i]);
            // Even a map with neither file nor placeholder has a texture object behind its handle;
            // it is merely empty.
            ASSERT_NE(nullptr, texture) << "map " << i;
            EXPECT_EQ(*expected[i], texture->contents) << "map " << i << " with " << c.files.size() << " files";
            // A texture is filled once at most: 1 for a map that was loaded or replaced by its
            // placeholder, 0 for one left unmade.
            EXPECT_EQ(expected[i]->empty() ? 0 : 1, texture->creations) << "map " << i;
        }
        // Deleted inside the loop, while this row's GPU still exists.
        delete model;
    }
}

// A file that exists but that the back-end cannot decode is told in one
// line and stands in for by its placeholder, as a missing one does.
TEST_F(ModelOnGPU, ARefusedTextureFileGivesThePlaceholderAndOneLine)
{
    struct Case
    {
        const char* refused;
        std::string colour, relief, rrae;
    };
    const Case cases[] = {
        {"textures/stone.dds", "placeholder colour", "stone_rel", "stone_rrae"},
        {"textures/stone_rel.dds", "stone", "placeholder relief", "stone_rrae"},
        {"textures/stone_rrae.dds", "stone", "stone_rel", "placeholder rrae"},
    };
    for (const Case& c : cases)
    {
        WorkingFolder caseFolder;
        Fake::GPU caseGPU;
        Renderable::setGPU(&caseGPU);
        writePlaceholders(caseFolder);
        // Converting one side to std::string compares the characters; two plain pointers would
        // compare addresses.
        for (const char* file : {"textures/stone.dds", "textures/stone_rel.dds", "textures/stone_rrae.dds"})
            caseFolder.write(file, file == std::string(c.refused) ? "undecodable"
                                                                  : std::filesystem::path(file).stem().string());
        Model::createDummyTextures(&caseGPU);
        Model* model = quad();
        // Capturing starts after the placeholders are loaded, so only the model's own messages are
        // examined.
        testing::internal::CaptureStdout();
        model->create();
        std::string printed = testing::internal::GetCapturedStdout();

        std::vector<VidlayEffectParameter> parameters = parametersOf(model);
        const std::string* expected[] = {&c.colour, &c.relief, &c.rrae};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(*expected[i], textureOf(caseGPU, parameters[i])->contents) << c.refused << ", map " << i;
        std::string line = std::string("Model: texture file ") + c.refused + " not used: it cannot be decoded\n";
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        // The first and the last occurrence coincide, so the message appears once and the other
        // two files drew none.
        EXPECT_EQ(printed.find("not used"), printed.rfind("not used")) << printed;
        delete model;
    }
}

TEST_F(ModelOnGPU, TexturesAreOfTheMaterialsKindWhileThePlaceholdersStay2D)
{
    writePlaceholders(folder);
    folder.write("textures/stone.dds", "stone");
    Model::createDummyTextures(&gpu);
    // Type 2 is Cube. Only the colour file exists, so the other two maps fall back to
    // placeholders.
    Model* model = quad(2);
    model->create();

    std::vector<VidlayEffectParameter> parameters = parametersOf(model);
    EXPECT_EQ("Cube", textureOf(gpu, parameters[0])->kind);
    EXPECT_EQ("2D", textureOf(gpu, parameters[1])->kind);
    EXPECT_EQ("placeholder relief", textureOf(gpu, parameters[1])->contents);
    int cubes = 0;
    for (Fake::Texture& texture : gpu.factory.textures)
        cubes += texture.kind == "Cube";
    // The model makes all three of its textures in the material's kind, including the two whose
    // files are missing and whose places the 2D placeholders take.
    EXPECT_EQ(3, cubes);
    delete model;
}

TEST_F(ModelOnGPU, BuffersHoldTheSurface)
{
    Model* model = quad();
    model->create();

    ASSERT_EQ(1u, gpu.factory.vertexbuffers.size());
    ASSERT_EQ(1u, gpu.factory.indexbuffers.size());
    Fake::Vertexbuffer& vertices = gpu.factory.vertexbuffers.front();
    Fake::Indexbuffer& indices = gpu.factory.indexbuffers.front();
    // 4 vertices of three 3-float vectors, 4 * 36 = 144 bytes; below, 6 indices of 2 bytes each.
    EXPECT_EQ(144u, vertices.size);
    EXPECT_EQ(12u, indices.size);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes handed over are checked
    EXPECT_EQ(0, std::memcmp(vertices.bytes.data(), model->getSurface()->vertices, 144));
    EXPECT_EQ(0, std::memcmp(indices.bytes.data(), model->getSurface()->indices, 12));
    delete model;
}

TEST_F(ModelOnGPU, ParametersNameTheMapsAndPointAtTheWorldMatrix)
{
    Model* model = quad();
    model->create();

    VidlayEffectParameter* parameters = nullptr;
    unsigned int count = 0;
    model->getEffectParameter(parameters, count);
    // Only the maps are counted; the world matrix follows them in entry 3, outside the count.
    EXPECT_EQ(3u, count);
    const char* names[] = {"ColorMap", "NormalReliefMap", "RRAEMap", "matWorld"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(names[i], parameters[i].name);
    IRenderable* renderable = model;
    // The entry holds the matrix's address, not a copy, so a later change to the matrix is seen
    // without asking for the parameters again. Both getters lead to that one matrix.
    EXPECT_EQ(static_cast<void*>(renderable->getWorldMatrix()), parameters[3].value);
    EXPECT_EQ(static_cast<void*>(model->getTransformationMatrix()), parameters[3].value);
    for (int i = 4; i < 10; ++i)
    {
        EXPECT_EQ(nullptr, parameters[i].value) << i;
        EXPECT_EQ(nullptr, parameters[i].name) << i;
        EXPECT_EQ(-1, parameters[i].reserved) << i;
    }
    delete model;
}

TEST_F(ModelOnGPU, BindingsAreRecordedOnceAndDrawingReplaysThem)
{
    Model* model = quad();
    model->create();
    // The last five calls that create made; the declaration, made before them, heads the log.
    const Fake::CallLog recorded(gpu.log.end() - 5, gpu.log.end());
    EXPECT_EQ(
        (Fake::CallLog{"startRecording", "SetVertexBuffer", "SetIndexBuffer", "SetVertexDeclartion", "endRecording"}),
        recorded);
    EXPECT_EQ("CreateVertexDeclaration", gpu.log.front());

    // Cleared so that only render's own calls remain: one replay of the recorded bindings and one
    // draw of all 6 indices.
    gpu.log.clear();
    model->render();
    EXPECT_EQ((Fake::CallLog{"setRenderbuffer", "drawSurface 6"}), gpu.log);
    delete model;
}

TEST(Model, IsOfRenderableType2AndNamedByItsFile)
{
    // Needs no GPU, since create is never called; deleting a model that was not created must work
    // too.
    Model* model = quad();
    EXPECT_EQ(2, static_cast<int>(model->type()));
    EXPECT_EQ("quad", model->toString());
    delete model;
}
