/*
 * Builds a universe from XML elements handed to handleNode one at a time. The current node, list
 * and sequence carry the state between them: a child element selects a cell, content selects that
 * cell's list, a model is appended to the list, and an animation is tied to the last model and the
 * current sequence. goParent brings back the enclosing cell when a child element ends.
 */
#include "pictor/Universe3DParser.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "pictor/AnimationSequence.h"
#include "pictor/RenderableFactory.h"
#include "pictor/Rotation.h"
#include "pictor/Scaling.h"
#include "pictor/Translation.h"
#include "pictor/VectorReader.h"
#include "pictor/XMLNames.h"

namespace YarrimPT
{
namespace
{
// An oct tree cell has one slot per octant, 0 to 7.
const int childSlots = 8;
}

Universe3DParser::Universe3DParser()
    : universe(new Universe3D)
    , currentNode(nullptr)
    , currentList(nullptr)
    , currentSequence(nullptr)
    , modelRefused(false)
    , sequenceRefused(false)
{
    // Content outside any child element goes to the root cell.
    currentNode = universe->getRootNode();
    parser.setDelimiter(",");
}

Universe3DParser::~Universe3DParser() {}

Universe3D* Universe3DParser::getUniverse()
{
    // The listing shows the cells present at this moment, so before parsing it holds just the
    // root.
    universe->print("univ3d.txt");
    return universe;
}

void Universe3DParser::handleNode(rapidxml::xml_node<char>* node)
{
    if (named(node, "universe3d"))
    {
        // The version has to be present, but its value is not used.
        if (!hasAttributes(node, {"version", "modelfolder"}))
            return;
        std::string folder = attributeText(node, "modelfolder");
        universe->ModelFolder(folder);
        // This setting is static, so it also reaches the factory the cells share; the last
        // universe read decides it.
        RenderableFactory::ModelFolder = folder;
    }
    else if (named(node, "content"))
        readContent();
    else if (named(node, "model"))
        readModel(node);
    else if (named(node, "animationsequence"))
        readSequence();
    else if (named(node, "rotate"))
    {
        // The animation is allocated after the check, so a refused element leaves no object to
        // free.
        if (animationPlaceable(node, {"speed", "to", "acceleration", "deceleration"}))
            readAxisAnimation(new Rotation, node);
    }
    else if (named(node, "scale"))
    {
        if (animationPlaceable(node, {"speed", "to", "acceleration", "deceleration"}))
            readAxisAnimation(new Scaling, node);
    }
    else if (named(node, "move"))
    {
        if (animationPlaceable(node, {"speed", "acceleration", "deceleration", "to"}))
            readTranslation(node);
    }
    else if (named(node, "child"))
        readChild(node);
}

void Universe3DParser::goChild() {}

void Universe3DParser::goParent(rapidxml::xml_node<char>* node)
{
    // Entries are matched by node, so leaving a model, or a child that was refused, changes
    // nothing. With B inside A inside the root, leaving B restores A's cell and leaving A restores
    // the root.
    if (!openChildren.empty() && openChildren.back().first == node)
    {
        currentNode = openChildren.back().second;
        openChildren.pop_back();
    }
}

void Universe3DParser::readContent()
{
    // A second content element in the same cell continues the first one's list. The list stays
    // current until the next content element, even when a child element opens or closes in
    // between.
    ContentList* list = currentNode->getData();
    if (!list)
    {
        list = new ContentList;
        currentNode->setData(list);
    }
    currentList = list;
    modelRefused = false;
}

void Universe3DParser::readModel(rapidxml::xml_node<char>* node)
{
    if (!currentList)
    {
        std::cout << "Universe3DParser: model before any content ignored" << std::endl;
        return;
    }
    // Refused until the append succeeds, so each early return below leaves the flag set.
    modelRefused = true;
    if (!hasAttributes(node, {"path", "position", "rotation", "scale"}))
        return;
    std::string path = attributeText(node, "path");
    if (path.empty())
    {
        std::cout << "Universe3DParser: model ignored, its path is empty" << std::endl;
        return;
    }
    // The limit leaves room for the terminator: 127 characters and the NUL fill the 128-byte
    // array, and 128 characters are refused.
    if (path.size() > static_cast<std::string::size_type>(Transformable3DReference::maxPathLength))
    {
        std::cout << "Universe3DParser: model path longer than " << Transformable3DReference::maxPathLength
                  << " characters ignored: " << path << std::endl;
        return;
    }

    Transformable3DReference* reference = new Transformable3DReference;
    std::memcpy(reference->path, path.c_str(), path.size() + 1);
    reference->type = 0;
    readVector(parser, attributeText(node, "position"), reference->position);
    readVector(parser, attributeText(node, "rotation"), reference->rotation);
    readVector(parser, attributeText(node, "scale"), reference->scale);

    currentList->append(reference);
    // The list's last entry tells whether the append took effect. If it did not, the reference is
    // still owned here and is deleted.
    modelRefused = currentList->last() != reference;
    if (modelRefused)
    {
        std::cout << "Universe3DParser: model ignored, its content list is full: " << path << std::endl;
        delete reference;
    }
}

void Universe3DParser::readSequence()
{
    // A failed create also clears the previous sequence, so the animations that follow are ignored
    // instead of joining it.
    currentSequence = AnimationSequence::create();
    sequenceRefused = !currentSequence;
    if (sequenceRefused)
        std::cout << "Universe3DParser: animationsequence ignored, the sequence container is full" << std::endl;
}

void Universe3DParser::readAxisAnimation(AxisAnimation* animation, rapidxml::xml_node<char>* node)
{
    readVector(parser, attributeText(node, "to"), animation->to);
    readVector(parser, attributeText(node, "speed"), animation->speed);
    readVector(parser, attributeText(node, "acceleration"), animation->acceleration);
    readVector(parser, attributeText(node, "deceleration"), animation->deceleration);
    // Comes last, because it runs initialize on the values just read.
    addAnimation(animation, node);
}

void Universe3DParser::readTranslation(rapidxml::xml_node<char>* node)
{
    Translation* animation = new Translation;
    // The rates apply along the line, so they are single numbers, not vectors. Text that is no
    // number reads as 0.
    animation->speed = static_cast<float>(std::atof(attributeText(node, "speed").c_str()));
    animation->acceleration = static_cast<float>(std::atof(attributeText(node, "acceleration").c_str()));
    animation->deceleration = static_cast<float>(std::atof(attributeText(node, "deceleration").c_str()));
    readVector(parser, attributeText(node, "to"), animation->to);
    addAnimation(animation, node);
}

void Universe3DParser::readChild(rapidxml::xml_node<char>* node)
{
    // A child that is not placed leaves its contents to the enclosing node.
    if (!hasAttributes(node, {"index", "position"}))
        return;
    // The position must be present too, but the index alone picks the slot.
    long index = std::strtol(attributeText(node, "index").c_str(), nullptr, 10);
    if (index < 0 || index >= childSlots)
    {
        std::cout << "Universe3DParser: child index " << index << " outside 0 to 7 ignored" << std::endl;
        return;
    }
    const int slot = static_cast<int>(index);
    // A cell without a children array has no slot to look into, so that is tested first.
    if (currentNode->getChildren() && currentNode->getChildNodeAt(slot))
    {
        std::cout << "Universe3DParser: second child with index " << index << " ignored, the first is kept"
                  << std::endl;
        return;
    }
    Universe3DOctTreeNode* child = new Universe3DOctTreeNode;
    // The slots are created with the first child; later children join the same set.
    if (!currentNode->getChildren())
        currentNode->createChildren();
    currentNode->setChildNodeAt(slot, child);
    // An empty child element has nothing to put into its cell, so the current node stays.
    if (node->first_node())
    {
        openChildren.push_back(std::make_pair(node, currentNode));
        currentNode = child;
    }
}

bool Universe3DParser::animationPlaceable(rapidxml::xml_node<char>* node, std::initializer_list<const char*> required)
{
    if (!hasAttributes(node, required) || !countReadable(node, "repeat") || !countReadable(node, "mirror"))
        return false;
    if (!currentSequence)
    {
        if (sequenceRefused)
            std::cout << "Universe3DParser: " << node->name() << " ignored, its animationsequence was refused"
                      << std::endl;
        else
            std::cout << "Universe3DParser: " << node->name() << " before any animationsequence ignored" << std::endl;
        return false;
    }
    // Covers three cases: no content read yet, a list without a model, and a last model that was
    // refused.
    if (!currentList || !currentList->last() || modelRefused)
    {
        std::cout << "Universe3DParser: " << node->name() << " without a model to drive ignored" << std::endl;
        return false;
    }
    return true;
}

bool Universe3DParser::countReadable(rapidxml::xml_node<char>* node, const char* name)
{
    rapidxml::xml_attribute<char>* attribute = findAttribute(node, name);
    if (!attribute)
        return true;
    // Read as long long so that 2147483648 is seen as too large instead of wrapping; still larger
    // numbers saturate and fail as well. This keeps the casts to int in addAnimation within range.
    long long count = std::strtoll(attribute->value(), nullptr, 10);
    if (count >= 0 && count <= INT_MAX)
        return true;
    std::cout << "Universe3DParser: " << node->name() << " ignored, its " << name << " " << attribute->value()
              << (count < 0 ? " is negative" : " is larger than 2147483647") << std::endl;
    return false;
}

void Universe3DParser::addAnimation(Animation* animation, rapidxml::xml_node<char>* node)
{
    rapidxml::xml_attribute<char>* attribute = nullptr;
    // The 6 is the length of the name, which the attribute search compares by. Without the
    // attribute the animation keeps its own count.
    if (attributeSet(node, "repeat", 6, attribute))
        animation->RepeatCount(static_cast<int>(std::strtol(attribute->value(), nullptr, 10)));
    if (attributeSet(node, "mirror", 6, attribute))
        animation->MirrorCount(static_cast<int>(std::strtol(attribute->value(), nullptr, 10)));
    // The target must be set before initialize, since a Translation takes its starting point from
    // the target's position.
    animation->target = currentList->last();
    animation->initialize();
    currentSequence->addAnimation(animation);
}

bool Universe3DParser::hasAttributes(rapidxml::xml_node<char>* node, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!findAttribute(node, name))
        {
            std::cout << "Universe3DParser: " << node->name() << " ignored, it has no " << name << " attribute"
                      << std::endl;
            return false;
        }
    return true;
}

bool Universe3DParser::attributeSet(rapidxml::xml_node<char>* node, const char* name, unsigned nameLength,
                                    rapidxml::xml_attribute<char>*& attribute)
{
    // The false makes the search ignore letter case, so "Repeat" is found too.
    attribute = node->first_attribute(name, nameLength, false);
    return attribute != nullptr;
}
}
