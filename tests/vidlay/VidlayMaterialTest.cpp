/*
 * Checks that a material owns its texture path: setting, copying and assigning each give it text
 * of its own, which later changes elsewhere cannot reach. The plain fields are copied along with
 * it.
 */
#include "vidlay/VidlayMaterial.h"

#include <gtest/gtest.h>

#include <string>

using YarrimVidlay::VidlayMaterial;

namespace
{

TEST(VidlayMaterialTest, TexturePathKeepsItsOwnCopy)
{
    VidlayMaterial material;
    EXPECT_EQ(nullptr, material.TexturePath());

    char text[] = "textures/short.dds";
    material.TexturePath(text);
    // Writing to the caller's buffer after the call would show through if the material had kept
    // the pointer.
    text[0] = 'X';
    EXPECT_STREQ("textures/short.dds", material.TexturePath());

    // A longer path and then a shorter one show that the storage follows the length and no old
    // tail remains.
    material.TexturePath("textures/a/much/longer/path/than/before.dds");
    EXPECT_STREQ("textures/a/much/longer/path/than/before.dds", material.TexturePath());
    material.TexturePath("t.dds");
    EXPECT_STREQ("t.dds", material.TexturePath());

    // A path taken from the material itself survives the old buffer's release.
    material.TexturePath(material.TexturePath());
    EXPECT_STREQ("t.dds", material.TexturePath());
    // This pointer leads into the middle of the material's own text, so the new copy must be made
    // before the old buffer is released.
    material.TexturePath(material.TexturePath() + 2);
    EXPECT_STREQ("dds", material.TexturePath());
}

TEST(VidlayMaterialTest, AssignmentCopiesNumbersAndPath)
{
    VidlayMaterial source;
    source.flags = 7;
    source.index = 3;
    source.factor = 0.5f;
    source.enabled = false;
    source.TexturePath("textures/stone.dds");

    VidlayMaterial target;
    target = source;
    EXPECT_EQ(7u, target.flags);
    EXPECT_EQ(3, target.index);
    EXPECT_EQ(0.5f, target.factor);
    EXPECT_FALSE(target.enabled);
    ASSERT_NE(nullptr, target.TexturePath());
    // Equal text at different addresses: with a shared buffer, both materials would release the
    // same memory.
    EXPECT_NE(source.TexturePath(), target.TexturePath());
    EXPECT_STREQ("textures/stone.dds", target.TexturePath());

    // Releasing the target's path before copying would destroy the source here, as they are one
    // object.
    target = target;   // NOLINT(clang-diagnostic-self-assign-overloaded): on purpose
    EXPECT_STREQ("textures/stone.dds", target.TexturePath());

    // No path in the source: the target keeps none either.
    target = VidlayMaterial();
    EXPECT_EQ(nullptr, target.TexturePath());
    EXPECT_EQ(1u, target.flags);
    EXPECT_EQ(-1, target.index);
    EXPECT_EQ(1.0f, target.factor);
    EXPECT_TRUE(target.enabled);

    const VidlayMaterial copy(source);
    // Changing the source afterwards shows that the copy constructor duplicates the text too.
    source.TexturePath("other.dds");
    EXPECT_STREQ("textures/stone.dds", copy.TexturePath());
}

}   // namespace
