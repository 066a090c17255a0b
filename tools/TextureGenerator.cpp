// Writes the textures of the bundled world, so that no binary file needs to
// be kept in the repository: TextureGenerator <folder>.
#include <iostream>
#include <string>

#include "tools/TexturePatterns.h"

using namespace YarrimTools;

namespace
{
struct TextureFile
{
    const char* name;
    Shade shade;
};

const unsigned textureSize = 64;

const TextureFile textureFiles[] = {
    {"dummy2d.dds", missingTexture}, {"dummy2drel.dds", flatRelief}, {"dummy2drrae.dds", neutralRrae},
    {"checker.dds", checker},        {"bricks.dds", bricks},         {"gradient.dds", rainbow},
    {"stripes.dds", stripes},        {"tiles.dds", tiles},           {"tiles_rel.dds", tilesRelief},
};
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: TextureGenerator <folder>" << std::endl;
        return 2;
    }
    std::string folder = argv[1];
    for (const TextureFile& file : textureFiles)
    {
        std::string path = folder + "/" + file.name;
        if (!paint(textureSize, file.shade).save(path))
        {
            std::cerr << "TextureGenerator: cannot write " << path << std::endl;
            return 1;
        }
    }
    return 0;
}
