#pragma once

#include <string>

#include <rapidxml/rapidxml.hpp>

#include "foundation/keel/IParser.h"
#include "foundation/keel/StringParser.h"

namespace YarrimDiskward
{

// Base of every XML reader: parses a text in place and walks all its nodes
// in document order, telling the subclass when the walk goes down to a
// node's children and back up.
class XMLParser : public YarrimKeel::IParser
{
public:
    // Far deeper than any scene file needs, shallow enough for the stack.
    static const int maxDepth = 256;

    virtual ~XMLParser();

    // Builds the DOM and walks it; rapidxml::parse_error propagates, and is
    // also raised, before anything is parsed, for elements nested deeper
    // than maxDepth. Without a text nothing is walked.
    void parse() override;

    // The caller keeps text alive while node texts are used; parsing
    // writes into it.
    void setXML(char* text);
    void setXMLFile(std::string file);
    // Loads the file named by setXMLFile as the text of the next parse. The
    // parser releases a text it loaded itself.
    void loadXMLFile();

protected:
    XMLParser();
    // A copy would point into the text only the original frees.
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Every node, element or data, in document order.
    virtual void handleNode(rapidxml::xml_node<char>* node) = 0;
    // Before the first child of the node handled last.
    virtual void goChild();
    // After the last descendant of node.
    virtual void goParent(rapidxml::xml_node<char>* node);

    YarrimKeel::StringParser parser;
    char* text;
    std::string file;

private:
    void walk(rapidxml::xml_node<char>* first);
    void releaseLoadedText();

    char* loadedText;
};

}   // namespace YarrimDiskward
