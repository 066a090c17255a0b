/*
 * Pins down what the orthographic camera does: it hands out an identity matrix and no frustum, and
 * its setters and update throw the fixed not-implemented text.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "pictor/CameraOrtho.h"
#include "platform/ExpectNotImplemented.h"

using YarrimPT::CameraOrtho;
using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

TEST(CameraOrthoTest, EachCallHandsOutANewIdentity)
{
    CameraOrtho camera;
    // The caller owns each returned matrix, hence the unique_ptr; both stay alive so that their
    // addresses can be compared.
    std::unique_ptr<VidlayMATRIX> first(camera.getTransformationMatrix());
    std::unique_ptr<VidlayMATRIX> second(camera.getTransformationMatrix());
    EXPECT_NE(first.get(), second.get());
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    expectMatrixNear(identity, *first, 0.0f);
    expectMatrixNear(identity, *second, 0.0f);
    EXPECT_EQ(nullptr, camera.getFrustum());
}

TEST(CameraOrthoTest, UnimplementedOperationsThrowTheFixedText)
{
    CameraOrtho camera;
    expectNotImplemented({
        [&] { camera.setPosition(VidlayVECTOR3(1, 2, 3)); },
        [&] { camera.setDirection(VidlayVECTOR3(0, 0, 1)); },
        [&] { camera.updateTransformationMatrix(); },
    });
}
