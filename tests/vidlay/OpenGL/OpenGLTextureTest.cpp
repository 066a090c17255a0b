#include "vidlay/OpenGL/OpenGLTexture2D.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/ImageFiles.h"
#include "vidlay/OpenGL/TestImages.h"

namespace
{
using namespace YarrimVidlay;
using GLTest::nameOf;

class OpenGLTextureTest : public GLTest::GPUTest
{
protected:
    // The texels of level 0 of a 2D texture, RGBA row by row.
    static std::vector<GLTest::Colour> texels(GLuint name, int count)
    {
        std::vector<GLTest::Colour> result(static_cast<size_t>(count));
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, result.data());
        return result;
    }

    std::vector<std::function<IVidlayTexture*()>> kinds()
    {
        IVidlayResourceFactory* factory = gpu->getResourceFactory();
        return {
            [factory] { return factory->createTexture2D(); },
            [factory] { return factory->createTexture3D(); },
            [factory] { return factory->createTextureCube(); },
        };
    }
};

TEST_F(OpenGLTextureTest, EveryKindLoadsADDSAsStored)
{
    std::vector<GLTest::Colour> stored = {GLTest::red, GLTest::green, GLTest::blue, GLTest::black};
    std::vector<unsigned char> file = GLTest::makeDDS(2, 2, stored);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    std::vector<std::function<IVidlayTexture*()>> creates = kinds();
    for (size_t kind = 0; kind < creates.size(); ++kind)
    {
        IVidlayTexture* texture = creates[kind]();
        testing::internal::CaptureStdout();
        texture->create(&contents);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "kind " << kind;
        ASSERT_NE(nameOf(texture), 0u) << "kind " << kind;
        EXPECT_EQ(glIsTexture(nameOf(texture)), GL_TRUE) << "kind " << kind;
        EXPECT_EQ(texels(nameOf(texture), 4), stored) << "kind " << kind;
    }
}

TEST_F(OpenGLTextureTest, LoadsOtherImageFormats)
{
    std::vector<unsigned char> file = GLTest::pngFile();
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
    texture->create(&contents);
    ASSERT_NE(nameOf(texture), 0u);
    std::vector<GLTest::Colour> found = texels(nameOf(texture), 4);
    std::vector<GLTest::Colour> corners = {GLTest::red, GLTest::green, GLTest::blue, {255, 255, 255, 255}};
    EXPECT_EQ(found, corners);
}

// SOIL reads 8-bit PNG samples only; the current stb_image decodes a
// 16-bit PNG for it, keeping each sample's high byte.
TEST_F(OpenGLTextureTest, LoadsA16BitPNGThatSOILCannotRead)
{
    std::vector<unsigned char> samples = {0xF0, 0x01, 0x80, 0xFF, 0x12, 0x34, 0x00, 0xFF, 0xAB, 0xCD, 0x7F, 0x00};
    std::vector<unsigned char> file = GLTest::pngOf(2, 1, 16, 2, samples);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
    texture->create(&contents);
    ASSERT_NE(nameOf(texture), 0u) << texture->refusal();
    std::vector<GLTest::Colour> wanted = {{0xF0, 0x80, 0x12, 255}, {0x00, 0xAB, 0x7F, 255}};
    EXPECT_EQ(texels(nameOf(texture), 2), wanted);
}

// Damaged files never reach SOIL's decoders, which read past the end of
// some of them; they give name 0 as an unreadable file does.
TEST_F(OpenGLTextureTest, FilesThatCannotBeReadGiveName0)
{
    std::vector<unsigned char> png = GLTest::pngFile();
    std::vector<unsigned char> dds = GLTest::makeDDS(8, 8, GLTest::red);
    std::vector<std::pair<const char*, std::vector<unsigned char>>> files = {
        {"truncated PNG", std::vector<unsigned char>(png.begin(), png.begin() + 50)},
        {"DDS shorter than its header claims", std::vector<unsigned char>(dds.begin(), dds.end() - 20)},
        {"not an image", std::vector<unsigned char>{'n', 'o', 'p', 'e'}},
        {"empty", std::vector<unsigned char>()},
    };
    for (const auto& file : files)
    {
        IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
        YarrimKeel::BinaryData contents = GLTest::contentsOf(file.second);
        testing::internal::CaptureStdout();
        texture->create(&contents);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << file.first;
        EXPECT_EQ(nameOf(texture), 0u) << file.first;
    }
}

// The loader itself on every file the check judges: in the sanitizer build
// a byte read past a file, or past SOIL's copy of it, stops the test.
TEST_F(OpenGLTextureTest, LoadsEverySoundFileWithinItsBytesAndRefusesTheRest)
{
    for (const GLTest::ImageFile& file : GLTest::imageFiles())
    {
        // Exactly the file's bytes on the heap, so that one more is out of bounds.
        std::vector<unsigned char> bytes(file.bytes);
        bytes.shrink_to_fit();
        YarrimKeel::BinaryData contents = GLTest::contentsOf(bytes);
        IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
        testing::internal::CaptureStdout();
        texture->create(&contents);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << file.name;
        bool loads = file.sound && file.loads;
        EXPECT_EQ(nameOf(texture) != 0, loads) << file.name;
        EXPECT_EQ(texture->refusal().empty(), loads) << file.name << ": " << texture->refusal();
    }
}

// Rows of 63 grey or RGB texels are not a multiple of 4 bytes long. The
// file is an uncompressed TGA, stored from its top row.
TEST_F(OpenGLTextureTest, TightlyPackedRowsArriveTexelForTexel)
{
    struct Case
    {
        const char* name;
        unsigned char tgaType;
        int channels;
        GLenum format;
    };
    const Case cases[] = {{"grey", 3, 1, GL_RED}, {"RGB", 2, 3, GL_BGR}};
    const int w = 63, h = 64;
    for (const Case& c : cases)
    {
        std::vector<unsigned char> texels(static_cast<size_t>(w * h * c.channels));
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = static_cast<unsigned char>(i * 7 + i / 63);
        std::vector<unsigned char> tga = {
            0, 0, c.tgaType, 0, 0, 0, 0, 0, 0, 0, 0, 0, w, 0, h, 0, static_cast<unsigned char>(8 * c.channels), 0x20};
        tga.insert(tga.end(), texels.begin(), texels.end());
        YarrimKeel::BinaryData contents = GLTest::contentsOf(tga);
        IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
        texture->create(&contents);
        ASSERT_NE(nameOf(texture), 0u) << c.name;

        std::vector<unsigned char> found(texels.size());
        glBindTexture(GL_TEXTURE_2D, nameOf(texture));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, c.format, GL_UNSIGNED_BYTE, found.data());
        EXPECT_TRUE(found == texels) << c.name;
    }
}

// A thousand models naming one file hold one GL texture, uploaded once.
TEST_F(OpenGLTextureTest, TexturesOfIdenticalContentsShareOneGLTexture)
{
    std::vector<unsigned char> file = GLTest::makeDDS(2, 2, GLTest::red);
    std::vector<unsigned char> sameBytes(file.begin(), file.end());   // a second buffer of the same bytes
    std::vector<unsigned char> other = GLTest::makeDDS(2, 2, GLTest::green);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    YarrimKeel::BinaryData copy = GLTest::contentsOf(sameBytes);
    YarrimKeel::BinaryData otherContents = GLTest::contentsOf(other);

    std::vector<std::function<IVidlayTexture*()>> creates = kinds();
    std::vector<GLuint> names;
    for (int i = 0; i < 1000; ++i)
    {
        IVidlayTexture* texture = creates[static_cast<size_t>(i) % creates.size()]();
        texture->create(i % 2 ? &contents : &copy);
        names.push_back(nameOf(texture));
    }
    EXPECT_NE(names[0], 0u);
    EXPECT_EQ(std::count(names.begin(), names.end(), names[0]), 1000);

    IVidlayTexture* different = creates[0]();
    different->create(&otherContents);
    EXPECT_NE(nameOf(different), names[0]);
    EXPECT_EQ(texels(nameOf(different), 4), std::vector<GLTest::Colour>(4, GLTest::green));
}

TEST_F(OpenGLTextureTest, ASharedTextureLivesUntilItsLastUserReleasesIt)
{
    std::vector<unsigned char> file = GLTest::makeDDS(2, 2, GLTest::blue);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    IVidlayTexture* first = factory->createTexture2D();
    IVidlayTexture* second = factory->createTextureCube();
    first->create(&contents);
    second->create(&contents);
    GLuint name = nameOf(first);
    ASSERT_EQ(nameOf(second), name);

    first->release();
    first->release();   // a second release takes nothing from the other user
    EXPECT_EQ(nameOf(first), name);
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
    EXPECT_EQ(texels(nameOf(second), 4), std::vector<GLTest::Colour>(4, GLTest::blue));

    second->release();
    EXPECT_EQ(glIsTexture(name), GL_FALSE);

    // Released contents are made anew.
    IVidlayTexture* third = factory->createTexture2D();
    third->create(&contents);
    EXPECT_EQ(glIsTexture(nameOf(third)), GL_TRUE);
    EXPECT_EQ(texels(nameOf(third), 4), std::vector<GLTest::Colour>(4, GLTest::blue));
}

// GL may give a deleted name to the next texture made anywhere; a
// released texture still reads its old name and must leave that one be.
// In this compatibility context binding a free name makes a texture of it,
// as GL handing the name out again would.
TEST_F(OpenGLTextureTest, ASecondReleaseLeavesATextureThatTookTheNameSince)
{
    std::vector<unsigned char> file = GLTest::makeDDS(2, 2, GLTest::blue);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    for (int users : {1, 2})
    {
        std::vector<IVidlayTexture*> textures;
        for (int i = 0; i < users; ++i)
        {
            textures.push_back(gpu->getResourceFactory()->createTexture2D());
            textures.back()->create(&contents);
        }
        GLuint name = nameOf(textures.front());
        for (IVidlayTexture* texture : textures)
            texture->release();
        ASSERT_EQ(glIsTexture(name), GL_FALSE) << users << " users";

        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, GLTest::green.data());
        ASSERT_EQ(glIsTexture(name), GL_TRUE) << users << " users";

        textures.front()->release();
        EXPECT_EQ(glIsTexture(name), GL_TRUE) << users << " users";
        EXPECT_EQ(texels(name, 1), std::vector<GLTest::Colour>{GLTest::green}) << users << " users";
        glDeleteTextures(1, &name);
    }
}

// A texture loaded again holds only what it loaded last: the first GL
// texture goes with its last user, as a release would let it go.
TEST_F(OpenGLTextureTest, LoadingAgainGivesUpWhatWasLoadedFirst)
{
    std::vector<unsigned char> firstFile = GLTest::makeDDS(2, 2, GLTest::red);
    std::vector<unsigned char> secondFile = GLTest::makeDDS(2, 2, GLTest::green);
    std::vector<unsigned char> unreadable = {'n', 'o', 'p', 'e'};
    YarrimKeel::BinaryData first = GLTest::contentsOf(firstFile);
    YarrimKeel::BinaryData second = GLTest::contentsOf(secondFile);
    YarrimKeel::BinaryData none = GLTest::contentsOf(unreadable);
    struct Case
    {
        const char* name;
        YarrimKeel::BinaryData* again;
    };
    const Case cases[] = {{"other contents", &second}, {"the same contents", &first}, {"an unreadable file", &none}};
    for (const Case& c : cases)
    {
        // Made anew for each case: the GL texture of the one before is gone.
        IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
        texture->create(&first);
        GLuint firstName = nameOf(texture);
        ASSERT_NE(firstName, 0u) << c.name;

        texture->create(c.again);
        GLuint lastName = nameOf(texture);
        if (lastName != firstName)
        {
            EXPECT_EQ(glIsTexture(firstName), GL_FALSE) << c.name;
        }
        texture->release();
        EXPECT_EQ(glIsTexture(firstName), GL_FALSE) << c.name;
        EXPECT_EQ(glIsTexture(lastName), GL_FALSE) << c.name;
    }

    // A second user keeps the first texture until it lets go, and no longer.
    IVidlayTexture* reloaded = gpu->getResourceFactory()->createTexture2D();
    IVidlayTexture* other = gpu->getResourceFactory()->createTextureCube();
    reloaded->create(&first);
    other->create(&first);
    GLuint shared = nameOf(other);
    reloaded->create(&second);
    EXPECT_EQ(texels(nameOf(reloaded), 4), std::vector<GLTest::Colour>(4, GLTest::green));
    EXPECT_EQ(texels(shared, 4), std::vector<GLTest::Colour>(4, GLTest::red));
    other->release();
    EXPECT_EQ(glIsTexture(shared), GL_FALSE);
}

TEST_F(OpenGLTextureTest, ReleaseDeletesTheTextureAndKeepsTheName)
{
    std::vector<unsigned char> file = GLTest::makeDDS(2, 2, GLTest::red);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
    texture->create(&contents);
    GLuint name = nameOf(texture);
    texture->release();
    EXPECT_EQ(nameOf(texture), name);
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}
}
