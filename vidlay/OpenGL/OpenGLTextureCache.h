#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace YarrimVidlay
{
// The GL textures made from file contents, by those contents, with a
// count of the textures that use each. Models that name one file then
// hold one GL texture, uploaded once. Makes no GL call itself.
class OpenGLTextureCache
{
public:
    // The GL texture made from these contents, counted as used once more;
    // 0 when there is none.
    unsigned int share(const unsigned char* contents, unsigned long size);
    // Takes a new GL texture made from these contents, used once. GL gives
    // out a name the cache holds only once that texture was deleted behind
    // its back: the name then stands for these contents, and its earlier
    // users still count, so that none of their releases deletes it early.
    void keep(unsigned int name, const unsigned char* contents, unsigned long size);
    // Counts one use fewer; true when that was the last, the texture is
    // forgotten and its GL texture may go. False for a name not held: its
    // GL texture went with its last user, and GL may have reused the name.
    bool letGo(unsigned int name);

private:
    struct Entry
    {
        std::string contents;
        unsigned int users;
    };

    std::unordered_map<unsigned int, Entry> byName;
    // Views into the entries' contents, whose storage does not move.
    std::unordered_map<std::string_view, unsigned int> byContents;
};
}
