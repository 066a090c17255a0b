#pragma once

#include <cstring>
#include <string>

#include <rapidxml/rapidxml.hpp>

namespace YarrimPT
{
// The readers of the scene files compare element names exactly, with case,
// and attribute names without regard to ASCII letter case.
inline bool named(rapidxml::xml_node<char>* node, const char* name)
{
    return std::strcmp(node->name(), name) == 0;
}

inline rapidxml::xml_attribute<char>* findAttribute(rapidxml::xml_node<char>* node, const char* name)
{
    return node->first_attribute(name, 0, false);
}

// The value as written, or empty when the attribute is missing.
inline std::string attributeText(rapidxml::xml_node<char>* node, const char* name)
{
    rapidxml::xml_attribute<char>* attribute = findAttribute(node, name);
    return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}
}
