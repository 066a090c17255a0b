#pragma once

namespace YarrimVidlay
{
// One per-draw value a renderable hands to an effect: a native texture
// handle or a pointer to a VidlayMATRIX. Effects read the records by
// position, not by name.
struct VidlayEffectParameter
{
    VidlayEffectParameter()
        : value(nullptr)
        , reserved(-1)
        , name(nullptr)
    {
    }

    void* value;
    int reserved;
    const char* name;
};
}
