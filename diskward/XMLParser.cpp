#include "diskward/XMLParser.h"

#include <vector>

#include "diskward/FileHandler.h"

namespace YarrimDiskward
{

XMLParser::XMLParser()
    : text(nullptr)
    , loadedText(nullptr)
{
}

XMLParser::~XMLParser()
{
    releaseLoadedText();
}

void XMLParser::releaseLoadedText()
{
    if (text == loadedText)
        text = nullptr;
    delete[] loadedText;
    loadedText = nullptr;
}

void XMLParser::setXML(char* newText)
{
    text = newText;
}

void XMLParser::setXMLFile(std::string newFile)
{
    file = newFile;
}

void XMLParser::loadXMLFile()
{
    releaseLoadedText();
    loadedText = FileHandler::loadString(file);
    setXML(loadedText);
}

void XMLParser::parse()
{
    if (!text)
        return;
    rapidxml::xml_document<char> document;
    document.parse<0>(text);
    walk(document.first_node());
}

// Pre-order walk with an explicit stack of parents, so neither deep trees
// nor long sibling runs grow the call stack.
void XMLParser::walk(rapidxml::xml_node<char>* first)
{
    std::vector<rapidxml::xml_node<char>*> parents;
    rapidxml::xml_node<char>* node = first;
    while (node)
    {
        handleNode(node);
        if (rapidxml::xml_node<char>* child = node->first_node())
        {
            goChild();
            parents.push_back(node);
            node = child;
            continue;
        }
        while (!node->next_sibling() && !parents.empty())
        {
            node = parents.back();
            parents.pop_back();
            goParent(node);
        }
        node = node->next_sibling();
    }
}

void XMLParser::goChild() {}

void XMLParser::goParent(rapidxml::xml_node<char>*) {}

}   // namespace YarrimDiskward
