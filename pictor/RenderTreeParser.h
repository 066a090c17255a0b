#pragma once

#include <string>
#include <vector>

#include "diskward/XMLParser.h"
#include "foundation/INode.h"
#include "foundation/MappingNamed.h"
#include "foundation/Tree.h"
#include "pictor/IRenderNode.h"
#include "pictor/RenderNodeEffect.h"
#include "vidlay/IVidlayEffect.h"
#include "vidlay/IVidlayEffectPass.h"
#include "vidlay/IVidlayRendertarget.h"

namespace YarrimPT
{
// Reads a render-tree file: builds the render nodes in the shape of the
// file's node elements, creates every effect, pass and render target through
// the GPU's resource factory, and fills the table of effect nodes by
// renderable type. An element that cannot be built is skipped with one line.
class RenderTreeParser : public YarrimDiskward::XMLParser
{
public:
    static const int renderableTypeCount = 6;

    RenderTreeParser();
    // Deletes what parsing built: the tree with its render nodes, the
    // render-target map and the table. The render tree uses them until it
    // deletes the parser; the effects stay with the GPU's resource factory.
    virtual ~RenderTreeParser();

    YarrimCollections::Tree<IRenderNode>* getRenderTree() const;
    RenderNodeEffect** getEffectNodes() const;

private:
    void handleNode(rapidxml::xml_node<char>* node) override;
    void goChild() override;
    void goParent(rapidxml::xml_node<char>* node) override;

    void readEffect(rapidxml::xml_node<char>* node);
    void readPass(rapidxml::xml_node<char>* node);
    void readRendertarget(rapidxml::xml_node<char>* node);
    void readRendertargetTexture(rapidxml::xml_node<char>* node);
    // The id of a render-target element of the current pass, or null after one line.
    rapidxml::xml_attribute<char>* passTargetId(rapidxml::xml_node<char>* node);
    // Places the node element's render node in the tree.
    void addNode(rapidxml::xml_node<char>* element, IRenderNode* renderNode);
    // The passes and render targets that follow belong to no effect.
    void skipEffect(std::string reason);
    void deleteNodes();

    YarrimCollections::Tree<IRenderNode>* tree;
    YarrimVidlay::IVidlayEffect* currentEffect;
    YarrimVidlay::IVidlayEffectPass* currentPass;
    // Why there is no current effect or pass: one was skipped, or none came yet.
    bool effectSkipped;
    bool passSkipped;
    YarrimCollections::MappingNamed<YarrimVidlay::IVidlayRendertarget>* renderTargets;
    std::string effectsFolder;
    bool childPending;
    YarrimCollections::INode<IRenderNode>* currentNode;
    RenderNodeEffect** effectNodes;
    // The node elements with children whose render node was placed, innermost
    // last: only their closing moves the insertion point back up.
    std::vector<rapidxml::xml_node<char>*> openNodeElements;
};
}
