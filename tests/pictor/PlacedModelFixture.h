#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "TransformableProbe.h"
#include "pictor/Transformable3DReference.h"

// A model linked to its placement, as the renderable factory leaves them.
class PlacedModelFixture : public ::testing::Test
{
protected:
    typedef YarrimVidlay::VidlayVECTOR3 (TransformableProbe::*Pose)() const;

    PlacedModelFixture() { placement.transformable = &model; }

    // Plays the animation at each time without its trace; returns its answers
    // and the model's pose after each call.
    template <class A>
    std::vector<bool> play(A& animation, const std::vector<double>& times, Pose pose,
                           std::vector<YarrimVidlay::VidlayVECTOR3>* poses)
    {
        std::vector<bool> results;
        testing::internal::CaptureStdout();
        for (double t : times)
        {
            results.push_back(animation.calculate(t));
            poses->push_back((model.*pose)());
        }
        testing::internal::GetCapturedStdout();
        return results;
    }

    YarrimPT::Transformable3DReference placement;
    TransformableProbe model;
};
