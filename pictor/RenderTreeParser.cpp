/*
 * Turns the walk over a render-tree document into a tree of render nodes and the effects, passes
 * and render targets they draw with. handleNode acts on an element's name and goParent on its
 * closing; between calls the parser remembers the current effect, the current pass and the
 * insertion point in the tree. Passes join the latest effect, and render targets the latest pass,
 * by document order and not by checked nesting. A skipped effect or pass clears its pointer, so
 * that what follows is skipped too and does not join an earlier one.
 */
#include "pictor/RenderTreeParser.h"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "diskward/FileHandler.h"
#include "foundation/Node.h"
#include "foundation/keel/IBinaryData.h"
#include "pictor/Pictor.h"
#include "pictor/RenderNodeAlphablending.h"
#include "pictor/RenderNodeStencil.h"
#include "pictor/XMLNames.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayPixelBuffer.h"
#include "vidlay/IVidlayResourceFactory.h"

using YarrimCollections::INode;
using YarrimCollections::MappingNamed;
using YarrimCollections::Node;
using YarrimCollections::Tree;
using YarrimDiskward::FileHandler;
using YarrimKeel::IBinaryData;
using YarrimVidlay::IVidlayEffect;
using YarrimVidlay::IVidlayGPU;
using YarrimVidlay::IVidlayPixelBuffer;
using YarrimVidlay::IVidlayRendertarget;

namespace YarrimPT
{
namespace
{
void skipped(const char* element, const std::string& reason)
{
    std::cout << "RenderTreeParser: " << element << " skipped, " << reason << std::endl;
}
}

RenderTreeParser::RenderTreeParser()
    : tree(new Tree<IRenderNode>)
    , currentEffect(nullptr)
    , currentPass(nullptr)
    , effectSkipped(false)
    , passSkipped(false)
    , renderTargets(new MappingNamed<IVidlayRendertarget>)
    , childPending(false)
    , currentNode(nullptr)
    , effectNodes(new RenderNodeEffect*[renderableTypeCount]())
{
}

RenderTreeParser::~RenderTreeParser()
{
    // The walk starts from the tree's root, so it has to run before the tree is deleted.
    deleteNodes();
    delete tree;
    delete renderTargets;
    delete[] effectNodes;
}

void RenderTreeParser::deleteNodes()
{
    // Iterative, like the walks over the tree: deep nesting must not grow the stack.
    std::vector<INode<IRenderNode>*> pending;
    if (INode<IRenderNode>* first = tree->getRoot()->getFirstChild())
        pending.push_back(first);
    while (!pending.empty())
    {
        // Both links are read before the node is deleted. Each node is pushed once, either as its
        // parent's first child or as its predecessor's sibling.
        INode<IRenderNode>* node = pending.back();
        pending.pop_back();
        if (INode<IRenderNode>* sibling = node->getSibling())
            pending.push_back(sibling);
        if (INode<IRenderNode>* child = node->getFirstChild())
            pending.push_back(child);
        delete node->getData();
        delete node;
    }
}

Tree<IRenderNode>* RenderTreeParser::getRenderTree() const
{
    return tree;
}

// The table has renderableTypeCount entries; an entry is null when no effect of that type was
// built.
RenderNodeEffect** RenderTreeParser::getEffectNodes() const
{
    return effectNodes;
}

void RenderTreeParser::handleNode(rapidxml::xml_node<char>* node)
{
    if (named(node, "root"))
    {
        if (rapidxml::xml_attribute<char>* folder = findAttribute(node, "effectsfolder"))
            effectsFolder = folder->value();
        else
            skipped("root", "it has no effectsfolder");
    }
    else if (named(node, "alphablending"))
        addNode(node, new RenderNodeAlphablending);
    else if (named(node, "stencil"))
        addNode(node, new RenderNodeStencil);
    else if (named(node, "effect"))
        readEffect(node);
    else if (named(node, "pass"))
        readPass(node);
    else if (named(node, "rendertarget"))
        readRendertarget(node);
    else if (named(node, "rendertargettexture"))
        readRendertargetTexture(node);
}

void RenderTreeParser::goChild() {}

// Undoes one level of addNode. Elements that placed no render node, such as a pass, are not on the
// stack and change nothing. If children were placed, currentNode is the last of them, and stepping
// to its parent makes the next node a sibling of the closed element's node.
void RenderTreeParser::goParent(rapidxml::xml_node<char>* node)
{
    if (openNodeElements.empty() || openNodeElements.back() != node)
        return;
    openNodeElements.pop_back();
    if (childPending)
        childPending = false;   // none of its children made a node
    else
        currentNode = currentNode->getParent();
}

// The render node is made and placed only after the effect has been created, so a failure at any
// step leaves the tree and the table as they were.
void RenderTreeParser::readEffect(rapidxml::xml_node<char>* node)
{
    rapidxml::xml_attribute<char>* src = findAttribute(node, "src");
    rapidxml::xml_attribute<char>* typeText = findAttribute(node, "renderabletype");
    if (!src || !typeText)
    {
        skipEffect("it needs src and renderabletype");
        return;
    }
    std::istringstream typeStream(typeText->value());
    int type = -1;
    // Only the leading integer counts: "4.7" gives 4, while "x", "-1" and "6" are refused. The
    // range check also keeps the table index below within bounds.
    if (!(typeStream >> type) || type < 0 || type >= renderableTypeCount)
    {
        skipEffect(std::string("renderabletype \"") + typeText->value() + "\" is not 0 to 5");
        return;
    }
    IVidlayGPU* gpu = Pictor::GPU();
    if (!gpu)
    {
        skipEffect("there is no GPU");
        return;
    }

    // The two parts are joined as they stand, so the folder has to end in its own separator: "fx/"
    // and "a.xml" give "fx/a.xml".
    std::string path = effectsFolder + src->value();
    IBinaryData* data = nullptr;
    if (!FileHandler::getInstance().load(path, data))
    {
        skipEffect("its file " + path + " cannot be read");
        return;
    }
    IVidlayEffect* effect = gpu->getResourceFactory()->createEffect();
    if (!effect)
    {
        delete data;
        skipEffect("there is no room for another effect");
        return;
    }
    effect->Name(src->value());
    try
    {
        effect->create(data);
    }
    catch (const rapidxml::parse_error& error)
    {
        delete data;
        skipEffect("XML error in " + path + ": " + error.what());
        return;
    }
    // The file contents are needed only while the effect is created; the two failure exits above
    // release them as well.
    delete data;

    RenderNodeEffect* renderNode = new RenderNodeEffect;
    renderNode->setEffect(effect);
    // A later effect of the same type takes over the entry. The earlier node stays in the tree,
    // but cameras and renderables assigned through the table reach only the later one.
    effectNodes[type] = renderNode;
    addNode(node, renderNode);
    currentEffect = effect;
    effectSkipped = false;
}

// Clearing the pass as well keeps later render targets away from the previous effect's pass.
// passSkipped goes back to false because no pass of this effect has been read yet; readPass sets
// it when one comes.
void RenderTreeParser::skipEffect(std::string reason)
{
    skipped("effect", reason);
    currentEffect = nullptr;
    currentPass = nullptr;
    effectSkipped = true;
    passSkipped = false;
}

void RenderTreeParser::readPass(rapidxml::xml_node<char>* node)
{
    currentPass = nullptr;
    // Until the pass is made, its render targets have no pass to join.
    passSkipped = true;
    if (!currentEffect)
    {
        skipped("pass", effectSkipped ? "its effect was skipped" : "it follows no effect");
        return;
    }
    rapidxml::xml_attribute<char>* type = findAttribute(node, "type");
    // The comparison is exact; a missing type or any other value asks for an ordinary pass.
    bool fullscreenQuad = type && std::strcmp(type->value(), "fullscreenquad") == 0;
    const char* kind = fullscreenQuad ? "fullscreenquad pass" : "pass";
    try
    {
        currentPass = fullscreenQuad ? currentEffect->createPassFullscreenQuad() : currentEffect->createPass();
    }
    catch (const std::logic_error& error)
    {
        skipped(kind, std::string("the effect cannot make one: ") + error.what());
        return;
    }
    if (!currentPass)
        skipped(kind, "there is no room for another pass");
    // A null result counts as skipped too, so the render targets after it give that as their
    // reason.
    passSkipped = !currentPass;
}

void RenderTreeParser::readRendertarget(rapidxml::xml_node<char>* node)
{
    rapidxml::xml_attribute<char>* id = passTargetId(node);
    if (!id)
        return;
    // An id came back, so there is a current pass, and it was made from an effect for which
    // readEffect had found a GPU.
    IVidlayGPU* gpu = Pictor::GPU();
    IVidlayPixelBuffer* backbuffer = gpu->getBackbuffer();
    if (!backbuffer)
    {
        skipped("rendertarget", "the GPU reports no back buffer");
        return;
    }
    // The target takes the back buffer's size and format: 1280 by 720 gives {1280, 720, format}.
    // The values are copied first because the pixel buffer object is deleted next.
    std::uint32_t description[3] = {static_cast<std::uint32_t>(backbuffer->getWidth()),
                                    static_cast<std::uint32_t>(backbuffer->getHeight()),
                                    static_cast<std::uint32_t>(backbuffer->getFormat())};
    delete backbuffer;

    IVidlayRendertarget* target = gpu->getResourceFactory()->createRendertarget();
    if (!target)
    {
        skipped("rendertarget", "there is no room for another render target");
        return;
    }
    // Render targets take the {width, height, format} record in place of file contents.
    target->create(reinterpret_cast<IBinaryData*>(description));
    renderTargets->addItem(id->value(), target);
    currentPass->addRendertarget(target);
}

void RenderTreeParser::readRendertargetTexture(rapidxml::xml_node<char>* node)
{
    rapidxml::xml_attribute<char>* id = passTargetId(node);
    if (!id)
        return;
    // Only render targets already read are in the map, so a rendertarget element has to precede
    // the texture that names it; it may belong to an earlier pass.
    IVidlayRendertarget* target = renderTargets->getItem(id->value());
    if (!target)
    {
        skipped("rendertargettexture", std::string("no rendertarget has the id ") + id->value());
        return;
    }
    // The pass keeps the name pointer; the render tree keeps the parsed text alive.
    currentPass->addRendertargetTexture(target->getTextureHandle(), id->value());
}

// Checks the id before the pass, so an element lacking both still gives one line. A returned id
// also tells the caller that currentPass is set.
rapidxml::xml_attribute<char>* RenderTreeParser::passTargetId(rapidxml::xml_node<char>* node)
{
    rapidxml::xml_attribute<char>* id = findAttribute(node, "id");
    if (!id)
        skipped(node->name(), "it has no id");
    else if (!currentPass)
    {
        skipped(node->name(), passSkipped ? "its pass was skipped" : "it follows no pass");
        id = nullptr;
    }
    return id;
}

// The first node goes in without a reference node, the first one inside an open element becomes a
// child of currentNode, and any other becomes its sibling. For an alphablending holding effects A
// and B, followed by a stencil, A is the child, B is A's sibling, and after goParent the stencil
// is alphablending's sibling.
void RenderTreeParser::addNode(rapidxml::xml_node<char>* element, IRenderNode* renderNode)
{
    Node<IRenderNode>* node = new Node<IRenderNode>;
    node->setData(renderNode);
    if (childPending)
        tree->addChild(node, currentNode);
    else if (!currentNode)
        tree->addChild(node, nullptr);
    else
        tree->addSibling(node, currentNode);
    currentNode = node;
    childPending = false;
    // Only an element with content waits for a child and is put on the stack for goParent to
    // match.
    if (element->first_node())
    {
        childPending = true;
        openNodeElements.push_back(element);
    }
}
}
