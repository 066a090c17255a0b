#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "vidlay/TextureBudget.h"
#include "vidlay/direct3d9/Direct3D9Texture.h"
#include "vidlay/direct3d9/StandInGPUTest.h"

using namespace YarrimVidlay;

class Direct3D9TextureBudgetTest : public StandInGPUTest
{
protected:
    // A texture of the factory whose texels count against this budget.
    IVidlayTexture* within(TextureBudget& budget, IVidlayTexture* texture)
    {
        static_cast<Direct3D9Texture*>(texture)->setBudget(&budget);
        return texture;
    }

    bool loads(IVidlayTexture* texture, std::vector<unsigned char> file)
    {
        createFrom(texture, std::move(file));
        return texture->get() != nullptr && texture->refusal().empty();
    }

    // An 8 x 8 32-bit image's full chain: 64 + 16 + 4 + 1 texels.
    static constexpr std::uint64_t eightByEight = 85 * 4;
};

// A texture past the budget asks D3DX for nothing; one released or made
// anew gives its bytes back.
TEST_F(Direct3D9TextureBudgetTest, TexturesPastTheBudgetAreRefusedBeforeD3DXAndReleasedOnesGiveTheirBytesBack)
{
    TextureBudget budget(2 * eightByEight);
    IVidlayTexture* first = within(budget, factory->createTexture2D());
    EXPECT_TRUE(loads(first, ddsFile(8, 8)));
    EXPECT_TRUE(loads(first, ddsFile(8, 8))) << "made anew, it is counted once";
    EXPECT_TRUE(loads(within(budget, factory->createTexture2D()), ddsFile(8, 8)));

    clearLog();
    IVidlayTexture* third = within(budget, factory->createTexture2D());
    EXPECT_FALSE(loads(third, ddsFile(8, 8)));
    EXPECT_EQ(third->get(), nullptr);
    EXPECT_EQ(third->refusal(),
              "its texels take 340 bytes, where the world's budget for textures has 0 of its 680 left");
    EXPECT_TRUE(log().empty()) << log().front();

    first->release();
    first->release();
    EXPECT_TRUE(loads(third, ddsFile(8, 8)));
    EXPECT_FALSE(loads(within(budget, factory->createTexture2D()), ddsFile(8, 8)));
}

// Each kind as D3DX makes it of the file: a budget of exactly its texels
// takes it, one of a byte less does not.
TEST_F(Direct3D9TextureBudgetTest, EachKindIsCountedAsItIsMade)
{
    struct Case
    {
        const char* name;
        IVidlayTexture* (IVidlayResourceFactory::*make)();
        std::vector<unsigned char> file;
        std::uint64_t bytes;
    };
    const Case cases[] = {
        {"flat", &IVidlayResourceFactory::createTexture2D, ddsFile(8, 8, 1), eightByEight},
        {"flat of a cube file", &IVidlayResourceFactory::createTexture2D, ddsFile(8, 8, 0, 0xFE00), eightByEight},
        {"volume", &IVidlayResourceFactory::createTexture3D, ddsFile(8, 8, 0, 0x200000, 2), (128 + 16 + 4 + 1) * 4},
        {"cube", &IVidlayResourceFactory::createTextureCube, ddsFile(8, 8, 0, 0xFE00), 6 * eightByEight},
        {"DXT1", &IVidlayResourceFactory::createTexture2D, ddsFile(8, 8, 0, 0, 0, "DXT1"), (4 + 1 + 1 + 1) * 8},
    };
    for (const Case& c : cases)
    {
        TextureBudget tight(c.bytes - 1);
        EXPECT_FALSE(loads(within(tight, (factory->*c.make)()), c.file)) << c.name;
        TextureBudget exact(c.bytes);
        EXPECT_TRUE(loads(within(exact, (factory->*c.make)()), c.file)) << c.name;
    }
}

// The factory's own budget, shared by its textures: the largest image's
// chain is past it; three 8192 x 8192 ones fit and a fourth does not.
TEST_F(Direct3D9TextureBudgetTest, FactoryTexturesShareTheWorldsBudget)
{
    EXPECT_EQ(TextureBudget::worldTexelBytes, 1u << 30);
    IVidlayTexture* largest = factory->createTexture2D();
    EXPECT_FALSE(loads(largest, ddsFile(16384, 16384)));
    EXPECT_EQ(largest->refusal(),
              "its texels take 1431655764 bytes, where the world's budget for textures has 1073741824 of its "
              "1073741824 left");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(loads(factory->createTexture2D(), ddsFile(8192, 8192))) << i;
    EXPECT_FALSE(loads(factory->createTexture2D(), ddsFile(8192, 8192)));
    EXPECT_TRUE(loads(factory->createTexture2D(), ddsFile(1, 1)));
}
