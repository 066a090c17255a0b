#include "vidlay/OpenGL/VidlayEffectParser.h"

namespace YarrimVidlay
{
namespace
{
bool hasName(rapidxml::xml_node<char>* node, const char* name)
{
    return std::string(node->name(), node->name_size()) == name;
}

std::string valueOf(rapidxml::xml_node<char>* node)
{
    return std::string(node->value(), node->value_size());
}
}

VidlayEffectParser::VidlayEffectParser()
    : passCount(0)
    , currentPass(nullptr)
{
}

VidlayEffectParser::~VidlayEffectParser() {}

unsigned int VidlayEffectParser::getPassCount()
{
    return passCount;
}

std::string VidlayEffectParser::getVertexShader(unsigned int pass)
{
    return pass < static_cast<unsigned int>(_maxPassCount) ? passes[pass].vertexShader : std::string();
}

std::string VidlayEffectParser::getPixelShader(unsigned int pass)
{
    return pass < static_cast<unsigned int>(_maxPassCount) ? passes[pass].pixelShader : std::string();
}

// The root "effect" element needs nothing: its "version" is not used.
void VidlayEffectParser::handleNode(rapidxml::xml_node<char>* node)
{
    if (hasName(node, "pass"))
    {
        // A shader element after a dropped pass must not land in the last
        // record, so the current record goes away too.
        currentPass = passCount < static_cast<unsigned int>(_maxPassCount) ? &passes[passCount] : nullptr;
        if (currentPass)
            ++passCount;
    }
    else if (hasName(node, "vertexshader"))
    {
        if (currentPass)
            currentPass->vertexShader = valueOf(node);
    }
    else if (hasName(node, "pixelshader"))
    {
        if (currentPass)
            currentPass->pixelShader = valueOf(node);
    }
}
}
