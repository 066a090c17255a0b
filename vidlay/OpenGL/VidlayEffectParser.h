#pragma once

#include <string>

#include "diskward/XMLParser.h"

namespace YarrimVidlay
{
// GLSL sources of one pass of an effect file.
struct PassShaders
{
    std::string vertexShader;
    std::string pixelShader;
};

// Reads an effect file: "pass" elements, each with a "vertexshader" and a
// "pixelshader" whose text is the GLSL source. One parser reads one text.
class VidlayEffectParser : public YarrimDiskward::XMLParser
{
public:
    VidlayEffectParser();
    virtual ~VidlayEffectParser();

    // Never more than the records held: further "pass" elements are dropped.
    unsigned int getPassCount();
    // Empty for a pass the parser holds no record of.
    std::string getVertexShader(unsigned int pass);
    std::string getPixelShader(unsigned int pass);

private:
    void handleNode(rapidxml::xml_node<char>* node) override;

    static const int _maxPassCount = 16;

    PassShaders passes[_maxPassCount];
    unsigned int passCount;
    // Null before the first "pass" element and after the last record is used.
    PassShaders* currentPass;
};
}
