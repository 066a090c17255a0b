/*
 * Checks what a Scene passes on to the objects it is given. A recording render tree turns the
 * calls it receives into lines of text, and a test compares the whole list, so a missing, extra or
 * misplaced call fails. SceneParts builds a complete scene with both cameras, a universe and that
 * tree.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeUniverse.h"
#include "pictor/CameraOrtho.h"
#include "pictor/CameraPerspective.h"
#include "pictor/IRenderTree.h"
#include "pictor/Scene.h"

using YarrimPT::CameraOrtho;
using YarrimPT::CameraPerspective;
using YarrimPT::ERenderableType;
using YarrimPT::ICamera;
using YarrimPT::IUniverse;
using YarrimPT::Scene;

namespace
{
// Writes down what the scene asks of its render tree, and when the
// perspective camera's matrix was last rebuilt relative to it.
class RecordingRenderTree : public YarrimPT::IRenderTree
{
public:
    explicit RecordingRenderTree(CameraPerspective& camera)
        : camera(camera)
    {
    }

    void Fill3D(IUniverse* universe) override
    {
        // The camera's z translation, component 14, stays 0 until its matrix is rebuilt, so a
        // nonzero value proves that the rebuild came before this call.
        calls.push_back(std::string("Fill3D") + (universe == filled ? "" : " of another universe") +
                        (camera.getTransformationMatrix()->getComponents()[14] != 0 ? " after the camera" : ""));
    }
    void Fill2D(IUniverse*) override { calls.push_back("Fill2D"); }
    void render() override { calls.push_back("render"); }
    // This call and print() are not recorded, so the lists below say nothing about them.
    void setGPU(YarrimVidlay::IVidlayGPU*) override {}
    void print(std::string) override {}
    void assignCameraToRenderableTypes(ERenderableType* types, int count, ICamera* bound) override
    {
        std::string call = "assign";
        for (int i = 0; i < count; ++i)
            call += " " + std::to_string(static_cast<int>(types[i]));
        // The null test keeps a null camera from matching an orthographic pointer that was never
        // set.
        if (bound == &camera)
            call += " to the perspective camera";
        else if (bound != nullptr && bound == orthographic)
            call += " to the orthographic camera";
        else
            call += " to another camera";
        calls.push_back(call);
    }

    CameraPerspective& camera;
    ICamera* orthographic = nullptr;
    IUniverse* filled = nullptr;
    std::vector<std::string> calls;
};

// The order of the members matters: the render tree takes a reference to the perspective camera,
// so the camera comes first, and the scene comes last so that it is destroyed before the parts it
// was given.
struct SceneParts
{
    SceneParts()
        : renderTree(perspective)
    {
        perspective.setDirection(YarrimVidlay::VidlayVECTOR3(0, 0, 1));
        // A position away from the origin is what makes component 14 nonzero after a rebuild.
        perspective.setPosition(YarrimVidlay::VidlayVECTOR3(0, 0, -3));
        perspective.setNearPlane(0.1);
        perspective.setFarPlane(100);
        perspective.setNearHeight(0.2);
        perspective.setAspectRatio(4.0 / 3.0);
        renderTree.filled = &universe;
        renderTree.orthographic = &ortho;
        scene.setRenderTree(&renderTree);
        scene.setCamera3D(&perspective);
        scene.setCamera2D(&ortho);
        scene.setUniverse3D(&universe);
    }

    CameraPerspective perspective;
    CameraOrtho ortho;
    Fake::Universe universe;
    RecordingRenderTree renderTree;
    Scene scene;
};
}

TEST(Scene, SetupBindsThePerspectiveCameraToTypes2450AndTheOrthographicTo31)
{
    SceneParts parts;
    // Besides binding the cameras, setup() gives the perspective one to the universe. It neither
    // fills nor renders, as the list holds the two assignments alone.
    parts.scene.setup();
    EXPECT_EQ(&parts.perspective, parts.universe.camera);
    EXPECT_EQ(
        (std::vector<std::string>{"assign 2 4 5 0 to the perspective camera", "assign 3 1 to the orthographic camera"}),
        parts.renderTree.calls);
}

TEST(Scene, UpdateRebuildsTheCameraBeforeFillingAndRenderWalksTheTree)
{
    SceneParts parts;
    // Works without a prior setup(). Fill2D does not appear in the list although a 2D camera is
    // set.
    parts.scene.update();
    parts.scene.render();
    EXPECT_EQ((std::vector<std::string>{"Fill3D after the camera", "render"}), parts.renderTree.calls);
    EXPECT_EQ("Scene", parts.scene.toString());
}
