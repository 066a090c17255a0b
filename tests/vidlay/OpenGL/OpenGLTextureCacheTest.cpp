#include "vidlay/OpenGL/OpenGLTextureCache.h"

#include <gtest/gtest.h>

#include <vector>

using YarrimVidlay::OpenGLTextureCache;

namespace
{
std::vector<unsigned char> contentsOf(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}
}

// Textures are shared by their whole contents: a byte changed anywhere
// makes other contents.
TEST(OpenGLTextureCache, ContentsDifferingInOneByteAnywhereAreNotShared)
{
    for (std::size_t size : {1u, 100u, 1024u, 1025u, 21972u, 1u << 20})
    {
        const std::vector<unsigned char> kept = contentsOf(size);
        OpenGLTextureCache cache;
        cache.keep(7, kept.data(), kept.size());
        for (std::size_t at : {std::size_t{0}, size / 3, size / 2 + 1, size - 300, size - 1})
        {
            if (at >= size)
                continue;
            std::vector<unsigned char> other = kept;
            other[at] ^= 0x40;
            EXPECT_EQ(0u, cache.share(other.data(), other.size())) << "size " << size << ", byte " << at;
        }
        std::vector<unsigned char> longer = kept;
        longer.push_back(0);
        EXPECT_EQ(0u, cache.share(longer.data(), longer.size())) << "size " << size;

        // Other memory holding the same bytes: contents are shared, not pointers.
        const std::vector<unsigned char> same(kept.begin(), kept.end());
        EXPECT_EQ(7u, cache.share(same.data(), same.size())) << "size " << size;
    }
}

TEST(OpenGLTextureCache, ContentsDifferingInOneByteAreKeptApartAsUsersLetGo)
{
    OpenGLTextureCache cache;
    std::vector<unsigned char> first(64 * 1024, 0x11);
    std::vector<unsigned char> second = first;
    second[300] = 0x22;
    std::vector<unsigned char> third = first;
    third[301] = 0x22;
    cache.keep(1, first.data(), first.size());
    cache.keep(2, second.data(), second.size());
    EXPECT_EQ(1u, cache.share(first.data(), first.size()));
    EXPECT_EQ(2u, cache.share(second.data(), second.size()));
    EXPECT_EQ(0u, cache.share(third.data(), third.size()));

    // Letting go of one leaves the other findable.
    EXPECT_FALSE(cache.letGo(1));
    EXPECT_TRUE(cache.letGo(1));
    EXPECT_EQ(0u, cache.share(first.data(), first.size()));
    EXPECT_EQ(2u, cache.share(second.data(), second.size()));
}

// GL hands out a held name again only after its texture was deleted behind
// the cache: the old contents must not find the new texels, and every user
// of the name must let go before its GL texture may go.
TEST(OpenGLTextureCache, ANameKeptAgainStandsForItsNewContentsAndKeepsItsUsers)
{
    OpenGLTextureCache cache;
    const std::vector<unsigned char> before = contentsOf(100);
    const std::vector<unsigned char> after = contentsOf(200);
    cache.keep(7, before.data(), before.size());
    EXPECT_EQ(7u, cache.share(before.data(), before.size()));
    cache.keep(7, after.data(), after.size());
    EXPECT_EQ(0u, cache.share(before.data(), before.size()));
    EXPECT_EQ(7u, cache.share(after.data(), after.size()));
    for (int user = 1; user < 4; ++user)
        EXPECT_FALSE(cache.letGo(7)) << "user " << user;
    EXPECT_TRUE(cache.letGo(7));
    EXPECT_EQ(0u, cache.share(after.data(), after.size()));
}

// A name the cache does not hold is not the cache's to free: its texture
// went with its last user, and GL may have given the name to another.
TEST(OpenGLTextureCache, LettingGoOfANameNotHeldFreesNothing)
{
    OpenGLTextureCache cache;
    EXPECT_FALSE(cache.letGo(9));
    const std::vector<unsigned char> kept = contentsOf(100);
    cache.keep(7, kept.data(), kept.size());
    EXPECT_TRUE(cache.letGo(7));
    EXPECT_FALSE(cache.letGo(7));
}
