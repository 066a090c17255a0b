#pragma once

#include <cstring>
#include <string>

namespace YarrimVidlay
{
// A material record with an owned texture path.
class VidlayMaterial
{
public:
    VidlayMaterial() {}

    VidlayMaterial(const VidlayMaterial& other) { *this = other; }

    ~VidlayMaterial() { delete[] texturePath; }

    // A source without a path clears the target's path.
    VidlayMaterial& operator=(const VidlayMaterial& other)
    {
        if (this == &other)
            return *this;
        flags = other.flags;
        index = other.index;
        factor = other.factor;
        enabled = other.enabled;
        TexturePath(other.texturePath);
        return *this;
    }

    char* TexturePath() const { return texturePath; }

    // Stores a copy of text; null clears the path. Text may point into the
    // current path, which AllocatePath frees: it is copied aside first.
    void TexturePath(const char* text)
    {
        if (!text)
        {
            delete[] texturePath;
            texturePath = nullptr;
            return;
        }
        const std::string copy(text);
        AllocatePath(static_cast<int>(copy.size()) + 1);
        std::memcpy(texturePath, copy.c_str(), copy.size() + 1);
    }

    unsigned int flags = 1;
    int index = -1;
    float factor = 1.0f;
    bool enabled = true;

private:
    // A new buffer of size bytes in place of any earlier one.
    void AllocatePath(int size)
    {
        delete[] texturePath;
        texturePath = new char[size];
    }

    char* texturePath = nullptr;
};
}
