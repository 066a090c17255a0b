#pragma once

#include <string>

#include <rapidxml/rapidxml.hpp>

namespace YarrimPT
{
// The readers of the scene files compare attribute names without regard to
// ASCII letter case.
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
