#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <rapidxml/rapidxml.hpp>

// The fuzzer's bytes as the NUL-terminated text an XML reader parses in
// place: a copy, since libFuzzer's buffer is read-only. It outlives the
// reader's use of the text.
class XMLInput
{
public:
    XMLInput(const std::uint8_t* data, std::size_t size)
        : text(data, data + size)
    {
        text.push_back('\0');
    }

    // False on an XML error, which the engine reports and goes on from.
    template <class Parser>
    bool parseWith(Parser& parser)
    {
        parser.setXML(text.data());
        try
        {
            parser.parse();
            return true;
        }
        catch (const rapidxml::parse_error&)
        {
            return false;
        }
    }

private:
    std::vector<char> text;
};
