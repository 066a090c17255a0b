/*
 * Connects the cameras, the 3D universe and the render tree handed to it. After the setters, setup
 * binds the cameras; each frame then needs update before render, so that the tree draws what was
 * just registered.
 */
#include "pictor/Scene.h"

namespace YarrimPT
{
Scene::Scene()
    : renderTree(nullptr)
    , camera3D(nullptr)
    , camera2D(nullptr)
    , viewport(nullptr)
    , universe3D(nullptr)
    , universe2D(nullptr)
{
}

Scene::~Scene() {}

void Scene::setCamera3D(ICameraPerspective* camera)
{
    camera3D = camera;
}

void Scene::setCamera2D(ICameraOrtho* camera)
{
    camera2D = camera;
}

void Scene::setViewport(IViewport* viewport)
{
    this->viewport = viewport;
}

void Scene::setRenderTree(IRenderTree* renderTree)
{
    this->renderTree = renderTree;
}

void Scene::setUniverse3D(IUniverse* universe)
{
    universe3D = universe;
}

void Scene::setUniverse2D(IUniverse* universe)
{
    universe2D = universe;
}

void Scene::update()
{
    // Fill3D asks the universe, which holds this camera, for its current item, so the matrix is
    // refreshed first.
    camera3D->updateTransformationMatrix();
    renderTree->Fill3D(universe3D);
}

void Scene::setup()
{
    universe3D->setCamera(camera3D);

    // The two lists share no value and together cover 0 to 5, so each type gets one camera; the
    // counts passed below have to match the array lengths.
    ERenderableType perspectiveTypes[] = {static_cast<ERenderableType>(2), static_cast<ERenderableType>(4),
                                          static_cast<ERenderableType>(5), static_cast<ERenderableType>(0)};
    renderTree->assignCameraToRenderableTypes(perspectiveTypes, 4, camera3D);

    ERenderableType orthographicTypes[] = {static_cast<ERenderableType>(3), static_cast<ERenderableType>(1)};
    renderTree->assignCameraToRenderableTypes(orthographicTypes, 2, camera2D);
}

void Scene::render()
{
    renderTree->render();
}

std::string Scene::toString()
{
    return "Scene";
}
}
