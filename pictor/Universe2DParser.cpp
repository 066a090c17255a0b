/*
 * Passes over the nodes it is handed and throws as soon as it has to enter a child or return to a
 * parent.
 */
#include "pictor/Universe2DParser.h"

#include "foundation/keel/NotImplemented.h"

namespace YarrimPT
{
Universe2DParser::Universe2DParser() {}

Universe2DParser::~Universe2DParser() {}

void Universe2DParser::handleNode(rapidxml::xml_node<char>*) {}

void Universe2DParser::goChild()
{
    YarrimKeel::throwNotImplemented();
}

void Universe2DParser::goParent(rapidxml::xml_node<char>*)
{
    YarrimKeel::throwNotImplemented();
}
}
