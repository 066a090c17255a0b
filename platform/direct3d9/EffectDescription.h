#pragma once

#include <string>
#include <vector>

#include "platform/direct3d9/WindowsTypes.h"

namespace YarrimD3D9
{

struct EffectParameter
{
    enum Kind
    {
        Value,
        Texture,
        Object
    };

    std::string name;
    std::string type;
    Kind kind = Value;
    // Bytes of a value parameter, arrays included; 0 when not known.
    UINT size = 0;
};

struct EffectTechnique
{
    std::string name;
    std::vector<std::string> passes;
};

// What an effect text declares: its parameters (not its static variables)
// and its techniques with their passes, in text order.
struct EffectDescription
{
    std::vector<EffectParameter> parameters;
    std::vector<EffectTechnique> techniques;
};

}   // namespace YarrimD3D9
