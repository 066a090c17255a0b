/*
 * Tests the text of three kinds of render node before and after naming, looping over one table
 * through the IRenderNode interface.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "pictor/RenderNodeAlphablending.h"
#include "pictor/RenderNodeEffect.h"
#include "pictor/RenderNodeStencil.h"

using YarrimPT::IRenderNode;

TEST(RenderNode, TextsNameTheKindAndOnlyEffectsAndStencilsTheirName)
{
    struct Case
    {
        std::unique_ptr<IRenderNode> node;
        std::string unnamed;
        std::string named;
    };
    Case cases[] = {
        {std::unique_ptr<IRenderNode>(new YarrimPT::RenderNodeEffect), "RenderNodeEffect", "RenderNodeEffectx"},
        {std::unique_ptr<IRenderNode>(new YarrimPT::RenderNodeAlphablending), "RenderNodeAlphablending",
         "RenderNodeAlphablending"},
        {std::unique_ptr<IRenderNode>(new YarrimPT::RenderNodeStencil), "RenderNodeStencil", "RenderNodeStencilx"},
    };
    // By reference, since the unique_ptr makes a Case uncopyable.
    for (Case& c : cases)
    {
        EXPECT_EQ(c.unnamed, c.node->toString());
        // The name is appended without a separator, so "x" gives RenderNodeStencilx; the
        // alpha-blending text stays unchanged.
        c.node->setName("x");
        EXPECT_EQ(c.named, c.node->toString());
    }
}
