#pragma once

#include "foundation/List.h"
#include "foundation/OctTreeNode.h"
#include "pictor/IRenderable.h"
#include "pictor/IUniverseItem.h"
#include "pictor/RenderableFactory.h"
#include "pictor/Transformable3DReference.h"

namespace YarrimPT
{
// The model references placed in one cell of the universe's oct tree.
typedef YarrimCollections::List<Transformable3DReference> ContentList;

// A cell of the 3D universe. Its data is its content list, null until the
// universe file names the cell's content.
class Universe3DOctTreeNode : public YarrimCollections::OctTreeNode<ContentList>, public IUniverseItem
{
public:
    Universe3DOctTreeNode();
    virtual ~Universe3DOctTreeNode();

    // Turns every reference into a new renderable (the model files are read
    // again); a reference whose model cannot be made is left out.
    void create();
    // The renderables of the last create, as a list of the caller's own.
    YarrimCollections::List<IRenderable> getRenderables();

private:
    static bool createCallback(void* context, Transformable3DReference* reference);

    YarrimCollections::List<IRenderable> renderables;

    static RenderableFactory _renderableFactory;
};
}
