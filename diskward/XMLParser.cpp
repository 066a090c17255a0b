#include "diskward/XMLParser.h"

#include <cstring>
#include <utility>
#include <vector>

#include "diskward/FileHandler.h"

namespace YarrimDiskward
{
namespace
{
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameChar(char c)
{
    return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?';
}

bool isAttributeNameChar(char c)
{
    return isNameChar(c) && c != '<' && c != '=' && c != '!';
}

void skipSpace(const char*& p)
{
    while (isSpace(*p))
        ++p;
}

// Past the next end, or null when the text ends first.
const char* past(const char* p, const char* end)
{
    const char* found = std::strstr(p, end);
    return found ? found + std::strlen(end) : nullptr;
}

// Past the closing > of a DOCTYPE whose [ ] sections may nest.
const char* pastDoctype(const char* p)
{
    int brackets = 0;
    for (; *p; ++p)
    {
        if (*p == '[')
            ++brackets;
        else if (*p == ']' && brackets > 0)
            --brackets;
        else if (*p == '>' && brackets == 0)
            return p + 1;
    }
    return nullptr;
}

// Past the markup that follows a '<' and is not an element, or null when the
// text ends first; p points at '?' or '!'.
const char* pastMarkup(const char* p)
{
    if (*p == '?')
        return past(p + 1, "?>");
    if (std::strncmp(p, "!--", 3) == 0)
        return past(p + 3, "-->");
    if (std::strncmp(p, "![CDATA[", 8) == 0)
        return past(p + 8, "]]>");
    if (std::strncmp(p, "!DOCTYPE", 8) == 0 && isSpace(p[8]))
        return pastDoctype(p + 9);
    return past(p, ">");
}

// Reads an element's start tag the way the XML library does, from just after
// its name. Null where the library would stop with an error.
const char* pastStartTag(const char* p, bool& opens)
{
    skipSpace(p);
    while (isAttributeNameChar(*p))
    {
        while (isAttributeNameChar(*p))
            ++p;
        skipSpace(p);
        if (*p != '=')
            return nullptr;
        ++p;
        skipSpace(p);
        const char quote = *p;
        if (quote != '"' && quote != '\'')
            return nullptr;
        p = std::strchr(p + 1, quote);
        if (!p)
            return nullptr;
        ++p;
        skipSpace(p);
    }
    opens = *p == '>';
    if (opens)
        return p + 1;
    return p[0] == '/' && p[1] == '>' ? p + 2 : nullptr;
}

// Where the element nesting of text first exceeds limit, or null when it
// never does. Follows the XML library's reading closely enough that it never
// sees less nesting than the library would; it stops where the library would
// fail, since the library goes no deeper than that either.
const char* tooDeep(const char* text, int limit)
{
    int depth = 0;
    const char* p = text;
    while (p && (p = std::strchr(p, '<')))
    {
        const char* tag = p;
        ++p;
        if (*p == '?' || *p == '!')
            p = pastMarkup(p);
        else if (*p == '/')
        {
            if (depth == 0)
                return nullptr;
            --depth;
            p = std::strchr(p, '>');
        }
        else
        {
            const char* name = p;
            while (isNameChar(*p))
                ++p;
            if (p == name)
                return nullptr;
            // A self-closing element is as deep as one that opens.
            if (depth + 1 > limit)
                return tag;
            bool opens = false;
            p = pastStartTag(p, opens);
            if (opens)
                ++depth;
        }
    }
    return nullptr;
}
}   // namespace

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
    file = std::move(newFile);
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
    // The library parses recursively: a deep enough document would overflow the stack.
    const char* where = tooDeep(text, maxDepth);
    if (where)
        throw rapidxml::parse_error("elements nested more than 256 deep", const_cast<char*>(where));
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
