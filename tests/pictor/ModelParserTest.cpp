/*
 * Feeds small XML texts to ModelParser and checks the model and the fault text it gives back. Each
 * test builds its text directly or through surfaceModel, passes it to readModel, and looks at the
 * resulting Read; an empty fault means the model can be drawn. The cases cover the limits on
 * counts and indices, elements that replace earlier ones, and the memory a parse takes and gives
 * back. The memory tests bracket their parse with AllocationWatch, whose start has to come before
 * the first allocation of interest.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationWatch.h"
#include "NamedCase.h"
#include "pictor/Model.h"
#include "pictor/ModelParser.h"

using YarrimPT::Material;
using YarrimPT::Model;
using YarrimPT::ModelParser;
using YarrimVidlay::VidlaySurface;

namespace
{
// A model together with the parser's verdict on it. A model can be present although fault is not
// empty, as the material type test relies on.
struct Read
{
    std::unique_ptr<Model> model;
    std::string fault;
};

// Parses a private copy of the text. Buffer and parser are both gone on return, so tests that read
// names and texture paths afterwards depend on the model keeping its own copies.
Read readModel(const std::string& xml)
{
    std::vector<char> text(xml.begin(), xml.end());
    // The parser gets a bare pointer without a length, so the text has to end in a zero byte.
    text.push_back('\0');
    ModelParser parser;
    parser.setXML(text.data());
    parser.parse();
    Read read;
    read.fault = parser.getFault();
    // The caller owns what getModel returns; the unique_ptr deletes it along with the Read.
    read.model.reset(parser.getModel());
    return read;
}

const std::string material = "<material texturepath='t/stone.dds' type='2D'/>";

// Wraps one surface, with the given attributes, and the shared 2D material into a complete model,
// so that a fault can only come from what the caller passed in.
std::string surfaceModel(const std::string& surfaceAttributes, const std::string& vertices = "")
{
    return "<model version='1' name='m'><surface " + surfaceAttributes + ">" + vertices + "</surface>" + material +
           "</model>";
}

// Copies exactly indexCount entries, so a surface with a count of 0 gives an empty vector. The
// surface must exist.
std::vector<unsigned short> indicesOf(Model* model)
{
    VidlaySurface* surface = model->getSurface();
    return std::vector<unsigned short>(surface->indices, surface->indices + surface->indexCount);
}
}

TEST(ModelParser, ReadsNameSurfaceVerticesAndMaterial)
{
    // The vertex elements are siblings that follow the surface, not its children; they fill its
    // vertices in document order.
    Read read = readModel("<?xml version='1.0'?><model version='1' name='Quad'>"
                          "<surface vertexcount='2' indexcount='3' indices='0,1,1'/>"
                          "<vertex position='1,2,3' texcoords='0.5,0.25,0' normal='0,0,-1'/>"
                          "<vertex position='-1,-2,-3' texcoords='1,1,0' normal='0,1,0'/>"
                          "<material texturepath='textures/stone.dds' type='Cube'/></model>");

    ASSERT_EQ("", read.fault);
    EXPECT_EQ("Quad", read.model->toString());
    VidlaySurface* surface = read.model->getSurface();
    // Has to be fatal: the lines below index vertices 0 and 1.
    ASSERT_EQ(2u, surface->vertexCount);
    EXPECT_EQ((std::vector<unsigned short>{0, 1, 1}), indicesOf(read.model.get()));
    EXPECT_FLOAT_EQ(3.0f, surface->vertices[0].position.z);
    EXPECT_FLOAT_EQ(0.25f, surface->vertices[0].texcoord.y);
    EXPECT_FLOAT_EQ(-1.0f, surface->vertices[0].normal.z);
    EXPECT_FLOAT_EQ(-2.0f, surface->vertices[1].position.y);
    EXPECT_FLOAT_EQ(1.0f, surface->vertices[1].normal.y);
    EXPECT_EQ("textures/stone.dds", read.model->getMaterial()->texturePath);
    EXPECT_EQ(2, read.model->getMaterial()->type);
}

TEST(ModelParser, IndexListsReadWhatFitsTheCount)
{
    struct Case
    {
        const char* surface;
        std::vector<unsigned short> indices;
    };
    // In order: a count larger than the list shrinks to 3; empty entries, blanks and a line break,
    // written as a character reference, all separate numbers; a count smaller than the list cuts
    // it to 6; 40000 is above 32767, so it fails if indices are ever held in a signed 16-bit type;
    // a count of 0 ignores the list; a missing list gives no indices.
    const Case cases[] = {
        {"vertexcount='3' indexcount='6' indices='0,1,2'", {0, 1, 2}},
        {"vertexcount='4' indexcount='6' indices=',,0,,1, 2,&#10;3 '", {0, 1, 2, 3}},
        {"vertexcount='8' indexcount='6' indices='0 1 2 3 4 5 6 7'", {0, 1, 2, 3, 4, 5}},
        {"vertexcount='65536' indexcount='1' indices='40000'", {40000}},
        {"vertexcount='3' indexcount='0' indices='0,1,2'", {}},
        {"vertexcount='3' indexcount='3'", {}},
    };
    for (const Case& c : cases)
    {
        Read read = readModel(surfaceModel(c.surface));
        EXPECT_EQ("", read.fault) << c.surface;
        EXPECT_EQ(c.indices, indicesOf(read.model.get())) << c.surface;
    }
}

TEST(ModelParser, VertexListsFillAtMostThreeComponentsOfVerticesThatExist)
{
    // Of the four vertex elements, the first precedes the surface and has nothing to fill, and the
    // last is beyond vertexcount 2. The middle two become vertices 0 and 1. Of '1,2,3,4,5' only 1,
    // 2 and 3 are taken.
    Read read = readModel("<model version='1' name='m'>"
                          "<vertex position='9,9,9' texcoords='9,9,9' normal='9,9,9'/>"
                          "<surface vertexcount='2' indexcount='0' indices=''/>"
                          "<vertex position='1,2,3,4,5' texcoords='0.5,0.25' normal='7'/>"
                          "<vertex position='4,5,6' texcoords='1,1,1' normal='0,0,1'/>"
                          "<vertex position='8,8,8' texcoords='8,8,8' normal='8,8,8'/>" +
                          material + "</model>");

    ASSERT_EQ("", read.fault);
    VidlaySurface* surface = read.model->getSurface();
    ASSERT_EQ(2u, surface->vertexCount);
    EXPECT_FLOAT_EQ(1.0f, surface->vertices[0].position.x);
    EXPECT_FLOAT_EQ(3.0f, surface->vertices[0].position.z);
    EXPECT_FLOAT_EQ(0.25f, surface->vertices[0].texcoord.y);
    // Components a list leaves out stay 0, here the third of '0.5,0.25' and, below, the last two
    // of '7'.
    EXPECT_FLOAT_EQ(0.0f, surface->vertices[0].texcoord.z);
    EXPECT_FLOAT_EQ(7.0f, surface->vertices[0].normal.x);
    EXPECT_FLOAT_EQ(0.0f, surface->vertices[0].normal.y);
    EXPECT_FLOAT_EQ(6.0f, surface->vertices[1].position.z);
}

TEST(ModelParser, ElementNamesKeepTheirCaseAttributeNamesDoNot)
{
    // The attributes are spelt in mixed case throughout and must still be found. The material sits
    // one level deeper, inside an unknown element, and is found there too.
    Read read = readModel("<model VERSION='1' Name='Shouty'><surface VertexCount='1' INDEXCOUNT='3' Indices='0,0,0'/>"
                          "<vertex position='1,1,1' texcoords='0,0,0' normal='0,0,0'/>"
                          "<Vertex position='5,5,5' texcoords='0,0,0' normal='0,0,0'/>"
                          "<wrapper><material TexturePath='a.dds' TYPE='3D'/></wrapper></model>");

    ASSERT_EQ("", read.fault);
    EXPECT_EQ("Shouty", read.model->toString());
    EXPECT_FLOAT_EQ(1.0f, read.model->getSurface()->vertices[0].position.x);
    EXPECT_EQ(1, read.model->getMaterial()->type);
    EXPECT_EQ("a.dds", read.model->getMaterial()->texturePath);
}

TEST(ModelParser, MaterialTypesAreExactTexts)
{
    // The comparison respects case, so 'cube' and '2d' are as unknown as an empty type.
    const std::pair<const char*, int> cases[] = {
        {"2D", 0}, {"3D", 1}, {"Cube", 2}, {"cube", Material::noType}, {"2d", Material::noType}, {"", Material::noType},
    };
    for (const auto& c : cases)
    {
        Read read = readModel(std::string("<model version='1' name='m'>"
                                          "<surface vertexcount='1' indexcount='0' indices=''/>"
                                          "<material texturepath='a.dds' type='") +
                              c.first + "'/></model>");
        EXPECT_EQ(c.second, read.model->getMaterial()->type) << c.first;
        // A fault appears exactly when the type is unknown; the model itself is still returned in
        // both cases.
        EXPECT_EQ(c.second == Material::noType, !read.fault.empty()) << c.first;
    }
}

TEST(ModelParser, FaultsNameWhyTheModelCannotBeDrawn)
{
    // The limits follow from 16-bit indices, which reach 65535 and so address at most 65536
    // vertices. Range has to be checked before a number is narrowed: 131073 would wrap to 1 and
    // both 65536 and -65536 to 0, all of which look valid. The number with twenty digits exceeds
    // 64 bits and must be reported as it was written. An empty text lacks both elements, and the
    // surface is the one named.
    const std::pair<std::string, std::string> cases[] = {
        {surfaceModel("vertexcount='-1' indexcount='0' indices=''"), "vertexcount -1 outside 0 to 65536"},
        {surfaceModel("vertexcount='65537' indexcount='0' indices=''"), "vertexcount 65537 outside 0 to 65536"},
        {surfaceModel("vertexcount='99999999999999999999' indexcount='0' indices=''"),
         "vertexcount 99999999999999999999 outside 0 to 65536"},
        {surfaceModel("vertexcount='3' indexcount='-3' indices='0,1,2'"), "indexcount -3 outside 0 to 16777216"},
        {surfaceModel("vertexcount='3' indexcount='3' indices='0,1,3'"), "index 3 at or beyond the vertex count 3"},
        {surfaceModel("vertexcount='3' indexcount='3' indices='0,-1,2'"), "index -1 outside 0 to 65535"},
        {surfaceModel("vertexcount='65536' indexcount='3' indices='0,65536,2'"), "index 65536 outside 0 to 65535"},
        {surfaceModel("vertexcount='65536' indexcount='3' indices='131073,0,2'"), "index 131073 outside 0 to 65535"},
        {surfaceModel("vertexcount='65536' indexcount='1' indices='-65536'"), "index -65536 outside 0 to 65535"},
        {surfaceModel("vertexcount='0' indexcount='3' indices='0,0,0'"), "index 0 at or beyond the vertex count 0"},
        {"<model version='1' name='m'>" + material + "</model>", "no surface element"},
        {"<model version='1' name='m'><surface vertexcount='1' indexcount='0' indices=''/></model>",
         "no material element"},
        {"<model version='1' name='m'><surface vertexcount='1' indexcount='0' indices=''/>"
         "<material texturepath='a.dds' type='Sphere'/></model>",
         "material type \"Sphere\" is none of 2D, 3D, Cube"},
        {"", "no surface element"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, readModel(c.first).fault) << c.first;
}

TEST(ModelParser, ALaterSurfaceOrMaterialReplacesTheEarlierOne)
{
    // Index 4 is valid only for the first surface with its 5 vertices. The vertex after the second
    // surface must fill that surface's vertex 0, so the fill position starts again with each
    // surface.
    Read read = readModel("<model version='1' name='m'><surface vertexcount='5' indexcount='1' indices='4'/>"
                          "<material texturepath='first.dds' type='Cube'/>"
                          "<surface vertexcount='1' indexcount='1' indices='0'/>"
                          "<vertex position='2,2,2' texcoords='0,0,0' normal='0,0,0'/>"
                          "<material texturepath='second.dds' type='2D'/></model>");

    ASSERT_EQ("", read.fault);
    EXPECT_EQ(1u, read.model->getSurface()->vertexCount);
    EXPECT_FLOAT_EQ(2.0f, read.model->getSurface()->vertices[0].position.x);
    EXPECT_EQ("second.dds", read.model->getMaterial()->texturePath);
}

// A count may claim far more than the file holds; what is allocated follows the
// index list, and surfaces that a later one replaces get no vertices.
TEST(ModelParser, AllocatesWhatTheFileHoldsNotWhatItsCountsClaim)
{
    // Taken at their word, the counts would cost 16777216 * 2 bytes, or 32 MiB, for the indices
    // alone.
    const std::string huge = "<surface vertexcount='65536' indexcount='16777216' indices='0,1,2'/>";
    std::string manyHuge;
    // The repeated text itself is only some kilobytes long, far below the limit checked at the
    // end, so it cannot hide an oversized block.
    for (int i = 0; i < 100; ++i)
        manyHuge += huge;
    struct Case : NamedCase
    {
        std::string xml;
        unsigned int vertexCount;
    };
    const Case cases[] = {
        {{"a huge index count"}, surfaceModel("vertexcount='3' indexcount='16777216' indices='0,1,2'"), 3},
        {{"replaced huge surfaces"},
         "<model version='1' name='m'>" + manyHuge + "<surface vertexcount='3' indexcount='3' indices='0,1,2'/>" +
             material + "</model>",
         3},
    };
    for (const Case& c : cases)
    {
        AllocationWatch::start();
        Read read = readModel(c.xml);
        // Read while the watch is still running, before the model is inspected, so the vectors
        // made by the checks do not count.
        const std::size_t largest = AllocationWatch::largest();
        AllocationWatch::stop();
        EXPECT_EQ("", read.fault) << c;
        EXPECT_EQ((std::vector<unsigned short>{0, 1, 2}), indicesOf(read.model.get())) << c;
        EXPECT_EQ(c.vertexCount, read.model->getSurface()->vertexCount) << c;
        // The limit is 1 MiB. A single block for all the claimed indices, or for 65536 vertices of
        // 36 bytes each (about 2.3 MB), would exceed it.
        EXPECT_LT(largest, 1u << 20) << c;
    }
}

TEST(ModelParser, TheLastSurfaceGetsEveryVertexItsCountNames)
{
    // Index 65535 is the highest a 16-bit index can hold and needs all 65536 vertices. No vertex
    // elements follow, so the vertices must come from the count alone, not from the elements read.
    Read read = readModel("<model version='1' name='m'><surface vertexcount='5' indexcount='1' indices='4'/>"
                          "<surface vertexcount='65536' indexcount='1' indices='65535'/>" +
                          material + "</model>");
    ASSERT_EQ("", read.fault);
    VidlaySurface* surface = read.model->getSurface();
    ASSERT_EQ(65536u, surface->vertexCount);
    // Fatal, because the next line reads the last element of the array.
    ASSERT_NE(nullptr, surface->vertices);
    // A vertex that no element describes is zeroed.
    EXPECT_FLOAT_EQ(0.0f, surface->vertices[65535].position.x);
}

TEST(ModelParser, AModelLeavesNothingBehindWhenDeleted)
{
    // The inner block ends the Read's life before stop is called; without it the model would still
    // be alive and be counted.
    AllocationWatch::start();
    {
        // The second surface and material replace the first ones, and the second material is also
        // rejected for its type, so both ways of discarding a part are exercised.
        Read read = readModel("<model version='1' name='m'><surface vertexcount='5' indexcount='1' indices='4'/>"
                              "<material texturepath='first.dds' type='Cube'/>"
                              "<surface vertexcount='2' indexcount='2' indices='0,1'/>"
                              "<material texturepath='second.dds' type='Sphere'/></model>");
    }
    EXPECT_EQ(0u, AllocationWatch::stop().size()) << "replaced and rejected parts are freed with the model";
}
