#pragma once

#include <string>

#include "pictor/IScene.h"

namespace YarrimPT
{
// What one frame needs: the render tree, a perspective camera for 3D content,
// an orthographic one for 2D content and the universes. Owns none of them.
class Scene : public IScene
{
public:
    Scene();
    virtual ~Scene();

    void setCamera3D(ICameraPerspective* camera) override;
    void setCamera2D(ICameraOrtho* camera) override;
    void setViewport(IViewport* viewport) override;
    void setRenderTree(IRenderTree* renderTree) override;
    void setUniverse3D(IUniverse* universe) override;
    void setUniverse2D(IUniverse* universe) override;
    // Camera matrix first, then the render tree is filled from the universe.
    void update() override;
    // Binds the cameras to the renderable types; once, after the setters.
    void setup() override;
    void render() override;
    virtual std::string toString();

private:
    IRenderTree* renderTree;
    ICameraPerspective* camera3D;
    ICameraOrtho* camera2D;
    IViewport* viewport;
    IUniverse* universe3D;
    IUniverse* universe2D;
};
}
