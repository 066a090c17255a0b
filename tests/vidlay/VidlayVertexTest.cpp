/*
 * Pins down the memory layout of the vertex structure and the declaration table that describes it
 * to the GPU. A recording GPU takes the place of a back-end: createDeclaration hands it a table,
 * it stores a copy and answers with a fresh handle, and the test then compares the copy with the
 * expected elements. The handle is kept in static state of the vertex class, so the test for its
 * starting value runs in a process of its own.
 */
#include "vidlay/VidlayVertex.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayVertexDeclaration.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

using namespace YarrimVidlay;

namespace
{

// Has no behaviour, because the tests compare the addresses of these objects and nothing else.
class Declaration : public IVidlayVertexDeclaration
{
};

// Records the tables handed to CreateVertexDeclaration, read up to the end
// marker as a back-end reads them, and answers each with a new handle.
class RecordingGPU : public IVidlayGPU
{
public:
    ~RecordingGPU() override
    {
        // The recorder owns the handles it gave out, so a pointer obtained from it must not be
        // used once the recorder is gone.
        for (Declaration* d : handles)
            delete d;
    }

    void CreateVertexDeclaration(const _VidlayVERTEXELEMENT* elements, IVidlayVertexDeclaration*& declaration) override
    {
        std::vector<_VidlayVERTEXELEMENT> table;
        // The loop has no bound but the end marker, so a table without one would be read past its
        // end. The marker is stored before the break, which is why three elements give a recorded
        // table of four.
        for (const _VidlayVERTEXELEMENT* e = elements;; ++e)
        {
            table.push_back(*e);
            if (e->Stream == VidlayDECL_END_STREAM)
                break;
        }
        tables.push_back(table);
        handles.push_back(new Declaration());
        // The handle goes back through the reference parameter, and the same pointer stays in the
        // list for later comparison and deletion.
        declaration = handles.back();
    }

    // Entry i of the tables belongs to entry i of the handles, since one call appends one item to
    // both.
    std::vector<std::vector<_VidlayVERTEXELEMENT>> tables;
    std::vector<Declaration*> handles;

    // The remaining overrides exist to make the class concrete; they ignore their arguments, and
    // the getters return 0, null or an empty string.
    unsigned int getRenderWidth() override { return 0; }
    unsigned int getRenderHeight() override { return 0; }
    void BeginScene() override {}
    void EndScene() override {}
    void Clear(unsigned int, unsigned int, unsigned int, float, unsigned int) override {}
    void Present() override {}
    void SetVertexBuffer(IVidlayVertexbuffer*) override {}
    void SetIndexBuffer(IVidlayBuffer*) override {}
    void setRenderbuffer(IVidlayRenderbuffer*) override {}
    void SetTexture(int, IVidlayTexture*) override {}
    void SetRendertarget(unsigned int, IVidlayRendertarget*&) override {}
    void SetVertexDeclartion(IVidlayVertexDeclaration*) override {}
    void Create2DTextureFromMem(YarrimKeel::IBinaryData*, IVidlayTexture*&) override {}
    void Create3DTextureFromMem(YarrimKeel::IBinaryData*, IVidlayTexture*&) override {}
    void CreateCubeTextureFromMem(YarrimKeel::IBinaryData*, IVidlayTexture*&) override {}
    void CreateVertexBuffer(unsigned int, IVidlayVertexbuffer*&) override {}
    void CreateIndexBuffer(unsigned int, IVidlayIndexbuffer*&) override {}
    void CreateEffect(YarrimKeel::IBinaryData*, IVidlayEffect*&) override {}
    void CreateRendertarget(YarrimKeel::IBinaryData*, IVidlayTexture*&) override {}
    VidlayGPUInfo* getInfo() override { return nullptr; }
    IVidlayResourceFactory* getResourceFactory() override { return nullptr; }
    void drawSurface(VidlaySurface*) override {}
    void drawLine(VidlayLine*) override {}
    void drawPoints(VidlayPoint*) override {}
    IVidlayPixelBuffer* getBackbuffer() override { return nullptr; }
    std::string getDetailedVersion() override { return ""; }
};

TEST(VidlayVertexTest, LayoutIsThreeFloatTriplesIn36Bytes)
{
    // A vertex is three groups of three 4-byte floats, 3 * 12 = 36 bytes, so the groups start at
    // 0, 12 and 24. Padding or a reordered member would break the offsets written in the
    // declaration table.
    EXPECT_EQ(36u, sizeof(VidlayVertex));
    EXPECT_EQ(0u, offsetof(VidlayVertex, position));
    EXPECT_EQ(12u, offsetof(VidlayVertex, normal));
    EXPECT_EQ(24u, offsetof(VidlayVertex, texcoord));
    // The element record must keep the 8-byte shape of the Direct3D 9 one: two 16-bit fields
    // followed by four single bytes.
    EXPECT_EQ(8u, sizeof(_VidlayVERTEXELEMENT));
    EXPECT_EQ(2u, offsetof(_VidlayVERTEXELEMENT, Offset));
    EXPECT_EQ(4u, offsetof(_VidlayVERTEXELEMENT, Type));
    EXPECT_EQ(7u, offsetof(_VidlayVERTEXELEMENT, UsageIndex));
}

TEST(VidlayVertexTest, DeclarationDescribesTheLayoutAndKeepsTheLatestHandle)
{
    // Other tests of this program create declarations too: the handle the
    // library starts with is seen in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process turns the result into its exit code, 0 for null. _Exit ends it at once,
    // without running exit handlers or static destructors.
    EXPECT_EXIT(std::_Exit(VidlayVertex::getDeclaration() == nullptr ? 0 : 1), testing::ExitedWithCode(0), "")
        << "no declaration before the first createDeclaration";

    RecordingGPU gpu;
    VidlayVertex::createDeclaration(&gpu);
    ASSERT_EQ(1u, gpu.tables.size());
    EXPECT_EQ(gpu.handles[0], VidlayVertex::getDeclaration());

    struct Expected
    {
        // Wider than the fields in the real record, so that a failed comparison prints numbers and
        // not characters.
        unsigned Stream, Offset, Type, Method, Usage, UsageIndex;
    };
    // The offsets 0, 12 and 24 are the ones the layout test checks, so a change to the vertex must
    // be made in both places.
    const Expected expected[] = {
        {0, 0, 2, 0, 0, 0},   // position
        {0, 12, 2, 0, 3, 0},   // normal
        {0, 24, 2, 0, 5, 0},   // texture coordinate
        {0xFF, 0, 17, 0, 0, 0},   // end marker
    };
    const std::vector<_VidlayVERTEXELEMENT>& table = gpu.tables[0];
    // Has to be fatal, because the loop below indexes four entries without checking.
    ASSERT_EQ(4u, table.size());
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i].Stream, table[i].Stream) << "element " << i;
        EXPECT_EQ(expected[i].Offset, table[i].Offset) << "element " << i;
        EXPECT_EQ(expected[i].Type, table[i].Type) << "element " << i;
        EXPECT_EQ(expected[i].Method, table[i].Method) << "element " << i;
        EXPECT_EQ(expected[i].Usage, table[i].Usage) << "element " << i;
        EXPECT_EQ(expected[i].UsageIndex, table[i].UsageIndex) << "element " << i;
    }

    // A second call must ask the GPU again and replace the stored handle, as is needed when a new
    // device takes over.
    VidlayVertex::createDeclaration(&gpu);
    ASSERT_EQ(2u, gpu.handles.size());
    EXPECT_EQ(gpu.handles[1], VidlayVertex::getDeclaration());
}

}   // namespace
