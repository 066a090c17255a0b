/*
 * Follows the vertex array object behind a render buffer through recording and release, asking GL
 * what is bound and what exists.
 */
#include "vidlay/OpenGL/OpenGLRenderbuffer.h"

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestSupport.h"

namespace
{
using namespace YarrimVidlay;

class OpenGLRenderbufferTest : public GLTest::GPUTest
{
protected:
    static GLint boundVertexArray()
    {
        GLint bound = -1;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
        return bound;
    }
};

TEST_F(OpenGLRenderbufferTest, RecordingBindsItsVertexArrayObjectAndEndingBinds0)
{
    IVidlayRenderbuffer* buffer = gpu->getResourceFactory()->createRenderbuffer();
    GLuint name = *static_cast<GLuint*>(buffer->get());
    ASSERT_NE(name, 0u) << "the factory hands render buffers out with their object";
    buffer->startRecording();
    EXPECT_EQ(boundVertexArray(), GLint(name));
    // A generated name becomes an object only when first bound, so this holds because of
    // startRecording().
    EXPECT_EQ(glIsVertexArray(name), GL_TRUE);
    buffer->endRecording();
    EXPECT_EQ(boundVertexArray(), 0);
}

TEST_F(OpenGLRenderbufferTest, ReleaseDeletesTheObjectAndKeepsTheName)
{
    OpenGLRenderbuffer* buffer = static_cast<OpenGLRenderbuffer*>(gpu->getResourceFactory()->createRenderbuffer());
    GLuint name = *static_cast<GLuint*>(buffer->get());
    // Without one recording the name would never become an object, and the last check would pass
    // even if release() did nothing.
    buffer->startRecording();
    buffer->endRecording();
    buffer->release();
    EXPECT_EQ(*static_cast<GLuint*>(buffer->get()), name);
    EXPECT_EQ(glIsVertexArray(name), GL_FALSE);
}
}
