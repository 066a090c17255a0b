/*
 * Checks the state that renderables keep in their base classes: the effect parameters an object
 * hands out, the GPU pointer common to all of them, and the matrix of a placed renderable seen
 * through two interfaces. Two minimal subclasses fill in the virtual methods and open protected
 * members to the tests.
 */
#include <string>

#include <gtest/gtest.h>

#include "pictor/Renderable.h"
#include "pictor/Renderable3D.h"

using YarrimVidlay::VidlayEffectParameter;
using YarrimVidlay::VidlayMATRIX;

namespace
{
class PlainRenderable : public YarrimPT::Renderable
{
public:
    void render() override {}
    VidlayMATRIX* getWorldMatrix() override { return nullptr; }
    std::string toString() override { return "plain"; }
    YarrimPT::ERenderableType type() override { return static_cast<YarrimPT::ERenderableType>(2); }

    // Stores the pointer without copying the records, so the array has to live as long as the
    // renderable may hand it out.
    void useParameters(VidlayEffectParameter* parameters, unsigned int count)
    {
        effectParameters = parameters;
        effectParameterCount = count;
    }
    static YarrimVidlay::IVidlayGPU* gpu() { return _pGPU; }
    YarrimVidlay::IVidlayGPU* drawsOn() const { return _pGPU; }
};

class PlacedRenderable : public YarrimPT::Renderable3D
{
public:
    void render() override {}
    VidlayMATRIX* getWorldMatrix() override { return getTransformationMatrix(); }
    std::string toString() override { return "placed"; }
    YarrimPT::ERenderableType type() override { return static_cast<YarrimPT::ERenderableType>(2); }
    YarrimVidlay::IVidlayGPU* drawsOn() const { return _pGPU; }
};

TEST(RenderableTest, HandsOutItsParameterArray)
{
    PlainRenderable renderable;
    // Both variables start with values that cannot be right, so the checks show that the call
    // overwrites them even when no parameters were set.
    VidlayEffectParameter* parameters = reinterpret_cast<VidlayEffectParameter*>(1);
    unsigned int count = 99;
    renderable.getEffectParameter(parameters, count);
    EXPECT_EQ(nullptr, parameters);
    EXPECT_EQ(0u, count);

    VidlayEffectParameter records[4];
    // Three of four records: the count handed out is the one that was stored, whatever the size of
    // the array.
    renderable.useParameters(records, 3);
    renderable.getEffectParameter(parameters, count);
    EXPECT_EQ(records, parameters);
    EXPECT_EQ(3u, count);
}

TEST(RenderableTest, GPUIsSharedByEveryRenderable)
{
    // The GPU is process-wide: put back what other tests may have set.
    YarrimVidlay::IVidlayGPU* previous = PlainRenderable::gpu();
    // Made-up addresses that are compared here and never dereferenced.
    auto* first = reinterpret_cast<YarrimVidlay::IVidlayGPU*>(0x10);
    auto* second = reinterpret_cast<YarrimVidlay::IVidlayGPU*>(0x20);
    // Made before any GPU is set: a renderable that copied the pointer in its constructor would
    // fail the checks below.
    PlainRenderable madeBefore;
    YarrimPT::Renderable::setGPU(first);
    PlacedRenderable madeAfter;
    PlainRenderable another;
    for (YarrimVidlay::IVidlayGPU* gpu : {first, second})
    {
        YarrimPT::Renderable::setGPU(gpu);
        EXPECT_EQ(gpu, madeBefore.drawsOn()) << "a renderable made before the GPU was set";
        EXPECT_EQ(gpu, madeAfter.drawsOn()) << "a placed renderable";
        EXPECT_EQ(gpu, another.drawsOn()) << "a second renderable of one kind";
    }
    // Without this the made-up address would stay behind for later tests in the same process.
    YarrimPT::Renderable::setGPU(previous);
}

TEST(RenderableTest, PlacedRenderableIsOneObjectThroughBothInterfaces)
{
    PlacedRenderable renderable;
    YarrimPT::ITransformable3D* transformable = &renderable;
    YarrimVidlay::IVidlayRenderable* drawable = static_cast<YarrimPT::IRenderable*>(&renderable);
    // The scale and position go in through one interface and the result is read through the other;
    // component 14 holds the z position, 9.
    transformable->setScale(YarrimVidlay::VidlayVECTOR3(1, 1, 1));
    transformable->setPosition(YarrimVidlay::VidlayVECTOR3(7, 8, 9));
    transformable->updateTransformationMatrix();
    EXPECT_EQ(transformable->getTransformationMatrix(), drawable->getWorldMatrix());
    EXPECT_EQ(9.0f, drawable->getWorldMatrix()->getComponents()[14]);
}
}
