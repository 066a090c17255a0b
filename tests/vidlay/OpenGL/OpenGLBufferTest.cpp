/*
 * Runs the OpenGL vertex and index buffers against a real GL context and checks the outcome with
 * raw GL queries instead of the wrappers' own word. Tests that hold for both kinds loop over
 * bufferKinds, which pairs a GL target with a function that makes such a buffer through the
 * resource factory. A buffer goes through create, which sets its size, then fill, which uploads,
 * and finally release, which gives up the GL name. storedBytes reads the result back and changes
 * the current bindings, so binding checks have to query GL without calling it first.
 */
#include "vidlay/OpenGL/OpenGLIndexbuffer.h"
#include "vidlay/OpenGL/OpenGLVertexbuffer.h"

#include <functional>
#include <string>
#include <vector>

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"

namespace
{
using namespace YarrimVidlay;
using GLTest::nameOf;

// Both kinds of buffer behave alike apart from their GL target.
struct BufferKind
{
    // Added to failure messages, since one test body runs for both kinds.
    const char* name;
    GLenum target;
    GLenum binding;
    // Returns the common interface, so a loop can create, fill and release either kind without
    // knowing its class.
    std::function<IVidlayBuffer*(IVidlayResourceFactory*)> create;
};

// The factory is an argument of the lambdas because it comes from the GPU of the running test,
// which this free function cannot reach.
std::vector<BufferKind> bufferKinds()
{
    return {
        {"vertex", GL_ARRAY_BUFFER, GL_ARRAY_BUFFER_BINDING,
         [](IVidlayResourceFactory* f) -> IVidlayBuffer* { return f->createVertexBuffer(); }},
        {"index", GL_ELEMENT_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER_BINDING,
         [](IVidlayResourceFactory* f) -> IVidlayBuffer* { return f->createIndexBuffer(); }},
    };
}

class OpenGLBufferTest : public GLTest::GPUTest
{
protected:
    // The GL buffer's size and contents, read back through target.
    static std::vector<unsigned char> storedBytes(GLenum target, GLuint name)
    {
        // The index buffer binding is part of the bound vertex array object. Without this, binding
        // and unbinding GL_ELEMENT_ARRAY_BUFFER below would alter the recording of whichever
        // object a test had left bound.
        glBindVertexArray(0);
        glBindBuffer(target, name);
        GLint size = -1;
        glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
        // A failed query leaves size at -1, which becomes an empty vector here instead of a huge
        // unsigned count.
        std::vector<unsigned char> bytes(static_cast<size_t>(size > 0 ? size : 0));
        if (!bytes.empty())
            glGetBufferSubData(target, 0, size, bytes.data());
        glBindBuffer(target, 0);
        return bytes;
    }
};

TEST_F(OpenGLBufferTest, CreateAndFillUploadExactlyTheCreatedSize)
{
    // Nine bytes are offered but only six are created, so 7, 8 and 9 must not turn up in the
    // stored bytes, and a stored size of nine would fail the comparison too.
    std::vector<unsigned char> data = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const BufferKind& kind : bufferKinds())
    {
        IVidlayBuffer* buffer = kind.create(gpu->getResourceFactory());
        testing::internal::CaptureStdout();
        buffer->create(6);
        buffer->fill(data.data());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << kind.name;
        // Stops the test here because binding name 0 means no buffer, so the read-back below would
        // have nothing to query.
        ASSERT_NE(nameOf(buffer), 0u) << kind.name;
        EXPECT_EQ(storedBytes(kind.target, nameOf(buffer)), std::vector<unsigned char>(data.begin(), data.begin() + 6))
            << kind.name;
        EXPECT_EQ(glIsBuffer(nameOf(buffer)), GL_TRUE) << kind.name;
    }
}

TEST_F(OpenGLBufferTest, CreateFromFileContentsUploadsTheContentSize)
{
    std::string text = "twelve bytes";
    YarrimKeel::BinaryData contents = GLTest::contentsOf(text);
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    // The static casts rely on the factory of an OpenGL GPU making the OpenGL classes; nothing
    // checks this at run time.
    OpenGLVertexbuffer* vertices = static_cast<OpenGLVertexbuffer*>(factory->createVertexBuffer());
    OpenGLIndexbuffer* indices = static_cast<OpenGLIndexbuffer*>(factory->createIndexBuffer());
    vertices->create(&contents);
    indices->create(&contents);
    // The range leaves out the string's terminating zero, so exactly 12 bytes are expected.
    std::vector<unsigned char> expected(text.begin(), text.end());
    EXPECT_EQ(storedBytes(GL_ARRAY_BUFFER, nameOf(vertices)), expected);
    EXPECT_EQ(storedBytes(GL_ELEMENT_ARRAY_BUFFER, nameOf(indices)), expected);
}

TEST_F(OpenGLBufferTest, AnEmptyBufferGetsEmptyStorage)
{
    for (const BufferKind& kind : bufferKinds())
    {
        IVidlayBuffer* buffer = kind.create(gpu->getResourceFactory());
        buffer->create(0);
        buffer->fill(nullptr);
        // GL counts a generated name as a buffer only once it has been bound, so this shows that
        // fill went through the GL calls even with size 0 and null data.
        EXPECT_EQ(glIsBuffer(nameOf(buffer)), GL_TRUE) << kind.name;
        EXPECT_TRUE(storedBytes(kind.target, nameOf(buffer)).empty()) << kind.name;
    }
}

TEST_F(OpenGLBufferTest, FillLeavesNoBufferAndNoVertexArrayObjectBound)
{
    unsigned char data[4] = {};
    for (const BufferKind& kind : bufferKinds())
    {
        IVidlayBuffer* buffer = kind.create(gpu->getResourceFactory());
        buffer->create(4);
        buffer->fill(data);
        // Starts at -1 so that a query that writes nothing cannot pass for the expected 0.
        GLint bound = -1;
        glGetIntegerv(kind.binding, &bound);
        EXPECT_EQ(bound, 0) << kind.name;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
        EXPECT_EQ(bound, 0) << kind.name;
    }
}

// A model built after a draw, while the drawn model's vertex array object
// is still bound, must leave that object's index buffer in place.
TEST_F(OpenGLBufferTest, FillingAfterADrawKeepsTheBoundRecordingIntact)
{
    GLTest::TestRenderable first(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    first.render();
    // Built while the vertex array object from the draw above is still bound: an index buffer
    // bound during this construction without unbinding that object would replace the one recorded
    // for first.
    GLTest::TestRenderable second(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);

    // Selecting a renderbuffer binds its vertex array object, so the element array query that
    // follows answers with the index buffer recorded in that object.
    gpu->setRenderbuffer(first.renderBuffer);
    GLint elements = -1;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(elements, GLint(nameOf(first.indexBuffer)));
    gpu->setRenderbuffer(second.renderBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(elements, GLint(nameOf(second.indexBuffer)));
}

TEST_F(OpenGLBufferTest, ReleaseDeletesTheBufferAndSetsEveryBitOfTheName)
{
    for (const BufferKind& kind : bufferKinds())
    {
        IVidlayBuffer* buffer = kind.create(gpu->getResourceFactory());
        buffer->create(4);
        buffer->fill(nullptr);
        // Kept before release, which overwrites the name in the buffer; the old value is needed to
        // ask GL whether the object is gone.
        GLuint name = nameOf(buffer);
        buffer->release();
        EXPECT_EQ(nameOf(buffer), 0xFFFFFFFFu) << kind.name;
        EXPECT_EQ(glIsBuffer(name), GL_FALSE) << kind.name;
    }
}

TEST_F(OpenGLBufferTest, TheStrideIsTheVertexSizeWhateverWasCreated)
{
    IVidlayVertexbuffer* buffer = gpu->getResourceFactory()->createVertexBuffer();
    EXPECT_EQ(buffer->getStrideInBytes(), 36u);
    // Seven is no multiple of 36, so a stride worked out from the created size would show up as a
    // different number.
    buffer->create(7);
    EXPECT_EQ(buffer->getStrideInBytes(), 36u);
}

// A copy names the same GL buffer; releasing one leaves the other naming
// a deleted buffer.
TEST_F(OpenGLBufferTest, ACopySharesTheGLName)
{
    OpenGLVertexbuffer* buffer = static_cast<OpenGLVertexbuffer*>(gpu->getResourceFactory()->createVertexBuffer());
    buffer->create(4);
    buffer->fill(nullptr);
    OpenGLVertexbuffer copy(*buffer);
    GLuint name = nameOf(buffer);
    EXPECT_EQ(nameOf(&copy), name);
    copy.release();
    EXPECT_EQ(nameOf(buffer), name);
    // Releasing the copy changed only the copy's own field, so buffer still holds the old number
    // although GL no longer knows it.
    EXPECT_EQ(glIsBuffer(name), GL_FALSE);
}
}
