/*
 * Finds GL textures through two maps that change together: one from contents to name, one from
 * name to contents and user count. keep enters a texture, share adds a user and letGo takes one
 * away.
 */
#include "vidlay/OpenGL/OpenGLTextureCache.h"

namespace YarrimVidlay
{
namespace
{
std::string_view viewOf(const unsigned char* contents, unsigned long size)
{
    return std::string_view(reinterpret_cast<const char*>(contents), size);
}
}

unsigned int OpenGLTextureCache::share(const unsigned char* contents, unsigned long size)
{
    auto found = byContents.find(viewOf(contents, size));
    if (found == byContents.end())
        return 0;
    ++byName.at(found->second).users;
    return found->second;
}

void OpenGLTextureCache::keep(unsigned int name, const unsigned char* contents, unsigned long size)
{
    auto made = byName.emplace(name, Entry{std::string(viewOf(contents, size)), 1});
    Entry& entry = made.first->second;
    if (!made.second)
    {
        // The old contents' texels are gone: they must not be shared again.
        byContents.erase(entry.contents);
        // The old key had to be erased first, because it is a view of this very string.
        entry.contents.assign(viewOf(contents, size));
        ++entry.users;
    }
    byContents.emplace(entry.contents, name);
}

bool OpenGLTextureCache::letGo(unsigned int name)
{
    auto found = byName.find(name);
    if (found == byName.end())
        return false;
    if (--found->second.users > 0)
        return false;
    // The key views the entry's string, so it goes before the entry that owns it.
    byContents.erase(found->second.contents);
    byName.erase(found);
    return true;
}
}
