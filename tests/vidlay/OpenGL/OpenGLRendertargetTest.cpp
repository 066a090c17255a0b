#include "vidlay/OpenGL/OpenGLRendertarget.h"

#include <gtest/gtest.h>

#include "foundation/keel/BinaryData.h"
#include "platform/ExpectNotImplemented.h"

namespace
{
using namespace YarrimVidlay;

// OpenGL draws into the window alone; a render target is an empty stub
// and needs no GL context.
TEST(OpenGLRendertargetTest, OffersNoTextureAndIgnoresItsDescription)
{
    OpenGLRendertarget target;
    unsigned int description[3] = {64, 64, 21};
    YarrimKeel::BinaryData data;
    data.setContent(description);
    data.setContentSize(sizeof(description));
    target.create(&data);
    target.release();
    EXPECT_EQ(target.getTextureHandle(), nullptr);
    ASSERT_NE(target.get(), nullptr);
    EXPECT_EQ(*static_cast<unsigned int*>(target.get()), 0u);
}

TEST(OpenGLRendertargetTest, OffersNoSurfaceAndCannotBeMadeAnew)
{
    OpenGLRendertarget target;
    expectNotImplemented({
        [&] { target.getSurface(); },
        [&] { target.recreate(); },
    });
}
}
