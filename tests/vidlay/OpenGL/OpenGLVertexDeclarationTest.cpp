#include "vidlay/OpenGL/OpenGLVertexDeclaration.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace YarrimVidlay;

// Its owner deletes it through the handle's interface.
TEST(OpenGLVertexDeclarationTest, IsDeletedThroughTheHandle)
{
    std::unique_ptr<IVidlayVertexDeclaration> handle(new OpenGLVertexDeclaration());
    EXPECT_NE(dynamic_cast<OpenGLVertexDeclaration*>(handle.get()), nullptr);
}
}
