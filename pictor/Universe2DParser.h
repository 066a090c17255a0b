#pragma once

#include "diskward/XMLParser.h"

namespace YarrimPT
{
// The reader of 2D universe files, unfinished: it reads no element, and a
// document with nested elements makes it throw std::logic_error.
class Universe2DParser : public YarrimDiskward::XMLParser
{
public:
    Universe2DParser();
    virtual ~Universe2DParser();

private:
    void handleNode(rapidxml::xml_node<char>* node) override;
    void goChild() override;
    void goParent(rapidxml::xml_node<char>* node) override;
};
}
