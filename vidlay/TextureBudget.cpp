/*
 * Keeps what each GPU object was charged, so that refund can give back the same amount without
 * being told it. refusal only answers; charge does the booking, whatever the limit.
 */
#include "vidlay/TextureBudget.h"

namespace YarrimVidlay
{
TextureBudget::TextureBudget(std::uint64_t bytes)
    : budget(bytes)
    , taken(0)
{
}

std::string TextureBudget::refusal(std::uint64_t bytes) const
{
    if (bytes <= budget - taken)
        return "";
    return "its texels take " + std::to_string(bytes) + " bytes, where the world's budget for textures has " +
           std::to_string(budget - taken) + " of its " + std::to_string(budget) + " left";
}

void TextureBudget::charge(std::uintptr_t object, std::uint64_t bytes)
{
    // An object given up behind the budget's back may come again.
    refund(object);
    // The refund above makes this a replacement: an object charged 40 and then 60 counts as 60,
    // not 100.
    charged[object] = bytes;
    taken += bytes;
}

void TextureBudget::refund(std::uintptr_t object)
{
    auto found = charged.find(object);
    if (found == charged.end())
        return;
    taken -= found->second;
    charged.erase(found);
}
}
