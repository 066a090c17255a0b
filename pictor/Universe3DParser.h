#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "diskward/XMLParser.h"
#include "foundation/IOctTreeNode.h"
#include "pictor/Animation.h"
#include "pictor/AxisAnimation.h"
#include "pictor/IAnimationSequence.h"
#include "pictor/Universe3D.h"
#include "pictor/Universe3DOctTreeNode.h"

namespace YarrimPT
{
// Reads the universe file into a new 3D universe: the model folder, the oct
// tree's cells, the model references of each cell and the animation sequences
// that drive them. The meaning rests on order: an animation drives the last
// model read into the current list and joins the last sequence read.
// An element that cannot be placed is ignored with one line.
class Universe3DParser : public YarrimDiskward::XMLParser
{
public:
    Universe3DParser();
    // The universe and everything in it outlive the parser.
    virtual ~Universe3DParser();

    // Writes "univ3d.txt" first.
    Universe3D* getUniverse();

private:
    typedef YarrimCollections::IOctTreeNode<ContentList> OctTreeNode;

    void handleNode(rapidxml::xml_node<char>* node) override;
    void goChild() override;
    void goParent(rapidxml::xml_node<char>* node) override;

    void readContent();
    void readModel(rapidxml::xml_node<char>* node);
    void readSequence();
    void readAxisAnimation(AxisAnimation* animation, rapidxml::xml_node<char>* node);
    void readTranslation(rapidxml::xml_node<char>* node);
    void readChild(rapidxml::xml_node<char>* node);
    // Whether an animation element has its attributes, sound counts, and a
    // model and a sequence to join; one line when not.
    bool animationPlaceable(rapidxml::xml_node<char>* node, std::initializer_list<const char*> required);
    // A missing count is fine; one line for a count outside 0 to INT_MAX.
    bool countReadable(rapidxml::xml_node<char>* node, const char* name);
    // One line naming the first attribute the element lacks.
    bool hasAttributes(rapidxml::xml_node<char>* node, std::initializer_list<const char*> names);
    void addAnimation(Animation* animation, rapidxml::xml_node<char>* node);
    bool attributeSet(rapidxml::xml_node<char>* node, const char* name, unsigned nameLength,
                      rapidxml::xml_attribute<char>*& attribute);

    Universe3D* universe;
    OctTreeNode* currentNode;
    ContentList* currentList;
    IAnimationSequence* currentSequence;
    // The animations after a refused model would otherwise drive the model before it.
    bool modelRefused;
    // The animations after a refused sequence join none.
    bool sequenceRefused;
    // The child elements entered, each with the node that was current before it.
    std::vector<std::pair<rapidxml::xml_node<char>*, OctTreeNode*>> openChildren;
};
}
