/*
 * Keeps a running total of texel bytes beside a map from GL name to its charge. charge does not
 * test the limit itself, so refusal has to be asked before it.
 */
#include "vidlay/OpenGL/OpenGLTextureBudget.h"

namespace YarrimVidlay
{
OpenGLTextureBudget::OpenGLTextureBudget(std::uint64_t bytes)
    : budget(bytes)
    , taken(0)
{
}

std::string OpenGLTextureBudget::refusal(std::uint64_t bytes) const
{
    // Comparing with what is left avoids a sum that could overflow: of 100 with 70 taken, 30 fits
    // and 31 does not.
    if (bytes <= budget - taken)
        return "";
    return "its texels take " + std::to_string(bytes) + " bytes, where the world's budget for textures has " +
           std::to_string(budget - taken) + " of its " + std::to_string(budget) + " left";
}

void OpenGLTextureBudget::charge(unsigned int name, std::uint64_t bytes)
{
    // A name deleted behind the budget's back may come again.
    refund(name);
    charged[name] = bytes;
    taken += bytes;
}

void OpenGLTextureBudget::refund(unsigned int name)
{
    auto found = charged.find(name);
    if (found == charged.end())
        return;
    taken -= found->second;
    charged.erase(found);
}
}
