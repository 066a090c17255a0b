#include "vidlay/TextureBudget.h"

#include <cstdint>
#include <string>
#include <vector>

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/ImageFiles.h"
#include "vidlay/OpenGL/OpenGLTexture.h"
#include "vidlay/OpenGL/TestImages.h"

namespace
{
using namespace YarrimVidlay;
using GLTest::nameOf;

class OpenGLTextureBudgetTest : public GLTest::GPUTest
{
protected:
    // A texture of the GPU's factory, sharing its cache, within this budget.
    IVidlayTexture* textureWithin(TextureBudget& budget)
    {
        OpenGLTexture* texture = dynamic_cast<OpenGLTexture*>(gpu->getResourceFactory()->createTexture2D());
        texture->setBudget(&budget);
        return texture;
    }

    static bool loads(IVidlayTexture* texture, const std::vector<unsigned char>& file)
    {
        YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
        texture->create(&contents);
        return nameOf(texture) != 0 && texture->refusal().empty();
    }
};

// Each colour is 2 x 2 texels of 4 bytes. A texture that shares the GL
// texture of an identical file takes nothing more; a released one gives
// its bytes back when its GL texture goes.
TEST_F(OpenGLTextureBudgetTest, TexturesPastTheBudgetAreRefusedAndASharedOneCountsOnce)
{
    TextureBudget budget(2 * 16);
    IVidlayTexture* red = textureWithin(budget);
    IVidlayTexture* redAgain = textureWithin(budget);
    EXPECT_TRUE(loads(red, GLTest::makeDDS(2, 2, GLTest::red)));
    EXPECT_TRUE(loads(redAgain, GLTest::makeDDS(2, 2, GLTest::red)));
    EXPECT_TRUE(loads(textureWithin(budget), GLTest::makeDDS(2, 2, GLTest::green)));

    IVidlayTexture* blue = textureWithin(budget);
    EXPECT_FALSE(loads(blue, GLTest::makeDDS(2, 2, GLTest::blue)));
    EXPECT_EQ(nameOf(blue), 0u);
    EXPECT_EQ(blue->refusal(), "its texels take 16 bytes, where the world's budget for textures has 0 of its 32 left");

    red->release();
    EXPECT_FALSE(loads(textureWithin(budget), GLTest::makeDDS(2, 2, GLTest::blue)));
    redAgain->release();
    EXPECT_TRUE(loads(textureWithin(budget), GLTest::makeDDS(2, 2, GLTest::blue)));
}

// Counted as the loader gives them to the GL: a file fits a budget of
// exactly its texels and not one of a byte less.
TEST_F(OpenGLTextureBudgetTest, CountsTheTexelsEachLoaderMakesOfAFile)
{
    using namespace GLTest;
    struct Case
    {
        const char* name;
        std::vector<unsigned char> file;
        std::uint64_t bytes;
    };
    const Case cases[] = {
        {"32-bit DDS", makeDDS(4, 2, red), 4 * 2 * 4},
        {"32-bit DDS read 3 bytes a texel", uncompressed(32, false, 4, 2, 24), 4 * 2 * 3},
        {"DDS with all 3 mipmaps", withLevels(uncompressed(32, true, 4, 2, (8 + 2 + 1) * 4), 3), (8 + 2 + 1) * 4},
        {"DDS missing its last mipmap, decoded to its first level",
         withLevels(uncompressed(32, true, 4, 2, (8 + 2) * 4), 3), 8 * 4},
        {"DXT1 16x16 with all 5 mipmaps", withLevels(compressed("DXT1", 16, 16, 128 + 32 + 8 + 8 + 8), 5),
         128 + 32 + 8 + 8 + 8},
        {"DXT2 decoded to 4 bytes a texel", compressed("DXT2", 4, 4, 16), 4 * 4 * 4},
        {"cube DDS decoded to six faces", asCube(uncompressed(32, true, 2, 2, 6 * 16)), 6 * 2 * 2 * 4},
        {"PNG", pngFile(), 2 * 2 * 4},
    };
    for (const Case& c : cases)
    {
        // The refusal first: a file loaded once is shared, not counted, after.
        TextureBudget tight(c.bytes - 1);
        EXPECT_FALSE(loads(textureWithin(tight), c.file)) << c.name;
        TextureBudget exact(c.bytes);
        EXPECT_TRUE(loads(textureWithin(exact), c.file)) << c.name;
    }
}
}
