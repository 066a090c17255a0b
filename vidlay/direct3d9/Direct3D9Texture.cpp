/*
 * Counts a texture's texel bytes against a shared budget: createWith sizes the contents, stops on
 * a refusal, then charges under the native pointer's address, which release refunds.
 */
#include "vidlay/direct3d9/Direct3D9Texture.h"

#include <climits>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/TextureBudget.h"

namespace YarrimVidlay
{
namespace
{
std::uintptr_t keyOf(IUnknown* native)
{
    return reinterpret_cast<std::uintptr_t>(native);
}
}

void Direct3D9Texture::release()
{
    // Comes before the base release, while handle still gives the key the charge was made under.
    if (budget && handle)
        budget->refund(keyOf(handle));
    Direct3D9Resource::release();
}

void Direct3D9Texture::setBudget(TextureBudget* budget)
{
    this->budget = budget;
}

std::uint64_t Direct3D9Texture::texelBytesOf(YarrimKeel::IBinaryData* contents, Direct3D9TextureKind kind)
{
    unsigned long size = contents->getContentSize();
    D3DXIMAGE_INFO image = {};
    // Where unsigned long is wider than UINT, a bare cast would wrap 4294967297 to 1, so the size
    // is capped.
    if (FAILED(D3DXGetImageInfoFromFileInMemory(contents->getContentAsChar(),
                                                size > UINT_MAX ? UINT_MAX : static_cast<UINT>(size), &image)))
        return 0;
    return texelBytes(image, kind);
}

std::string Direct3D9Texture::budgetRefusal(std::uint64_t bytes) const
{
    // An empty string lets createWith go on, so a texture without a budget is never refused here.
    return budget ? budget->refusal(bytes) : "";
}

void Direct3D9Texture::charge(std::uint64_t bytes)
{
    if (budget)
        budget->charge(keyOf(handle), bytes);
}
}
