#include "vidlay/OpenGL/OpenGLTextureCache.h"

#include <algorithm>

namespace YarrimVidlay
{
namespace
{
std::string_view viewOf(const unsigned char* contents, unsigned long size)
{
    return std::string_view(reinterpret_cast<const char*>(contents), size);
}

// The header and the start of the texels, the smallest mip levels at the
// end, and words spread evenly through the rest.
const std::size_t headBytes = 256;
const std::size_t tailBytes = 256;
const std::size_t spreadWords = 64;
const std::size_t wordBytes = 8;
}

std::size_t OpenGLTextureCache::SampleHash::operator()(std::string_view contents) const
{
    const std::size_t size = contents.size();
    if (size <= headBytes + tailBytes + spreadWords * wordBytes)
        return std::hash<std::string_view>()(contents);
    char sample[headBytes + tailBytes + spreadWords * wordBytes];
    char* next = std::copy_n(contents.data(), headBytes, sample);
    next = std::copy_n(contents.data() + size - tailBytes, tailBytes, next);
    const std::size_t middle = size - headBytes - tailBytes - wordBytes;
    for (std::size_t k = 0; k < spreadWords; ++k)
        next = std::copy_n(contents.data() + headBytes + middle * k / (spreadWords - 1), wordBytes, next);
    return std::hash<std::string_view>()(std::string_view(sample, sizeof sample)) ^ std::hash<std::size_t>()(size);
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
    if (made.second)
        byContents.emplace(made.first->second.contents, name);
}

bool OpenGLTextureCache::holds(unsigned int name) const
{
    return byName.count(name) != 0;
}

bool OpenGLTextureCache::letGo(unsigned int name)
{
    auto found = byName.find(name);
    if (found == byName.end())
        return true;
    if (--found->second.users > 0)
        return false;
    byContents.erase(found->second.contents);
    byName.erase(found);
    return true;
}
}
