#pragma once

#include <cstdint>
#include <string>

#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"
#include "vidlay/direct3d9/Direct3D9TexelBytes.h"

namespace YarrimVidlay
{
class TextureBudget;

// A texture made from the contents of an image file through the GPU.
class Direct3D9Texture : public IVidlayTexture, public Direct3D9Resource
{
public:
    virtual ~Direct3D9Texture() {}
    void* get() override { return Direct3D9Resource::get(); }
    // Gives the texels back to the budget.
    void release() override;
    std::string refusal() override { return why; }

    // Textures given one budget hold no more texels together than it allows.
    void setBudget(TextureBudget* budget);

protected:
    Direct3D9Texture() {}

    // The GPU writes the native texture, of type Native, through the
    // reference it is given; null when it made none. A texture made
    // before is released, not leaked. Contents past the budget are
    // refused from their header, before D3DX makes anything of them.
    template <class Native>
    void createWith(void (IVidlayGPU::*make)(YarrimKeel::IBinaryData*, IVidlayTexture*&), Direct3D9TextureKind kind,
                    YarrimKeel::IBinaryData* contents)
    {
        Direct3D9Texture::release();
        std::uint64_t bytes = contents ? texelBytesOf(contents, kind) : 0;
        why = budgetRefusal(bytes);
        if (!why.empty())
            return;
        IVidlayTexture* created = nullptr;
        (gpu->*make)(contents, created);
        handle = reinterpret_cast<Native*>(created);
        if (!contents)
            why = "there are no contents to make it from";
        else
            why = created ? "" : "the platform cannot read it as this kind of texture";
        if (handle)
            charge(bytes);
    }

private:
    // 0 for contents whose header the platform cannot read: D3DX makes
    // nothing of them.
    static std::uint64_t texelBytesOf(YarrimKeel::IBinaryData* contents, Direct3D9TextureKind kind);
    std::string budgetRefusal(std::uint64_t bytes) const;
    void charge(std::uint64_t bytes);

    TextureBudget* budget = nullptr;
    std::string why;
};
}
