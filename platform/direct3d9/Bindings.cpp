/*
 * Builds and merges sets of bindings in which an entry that is absent differs from one that is
 * present but holds nothing.
 */
#include "platform/direct3d9/Bindings.h"

namespace YarrimD3D9
{

Bindings Bindings::unbound()
{
    Bindings bindings;
    for (auto& stream : bindings.streams)
        stream.emplace();
    bindings.indices.emplace();
    bindings.declaration.emplace();
    for (auto& texture : bindings.textures)
        texture.emplace();
    return bindings;
}

void Bindings::applyTo(Bindings& target) const
{
    // The test asks whether the entry is present, not whether it holds a buffer, so a recorded
    // empty binding still replaces the target's.
    for (unsigned i = 0; i < streamCount; ++i)
        if (streams[i])
            target.streams[i] = streams[i];
    if (indices)
        target.indices = indices;
    if (declaration)
        target.declaration = declaration;
    for (unsigned i = 0; i < stageCount; ++i)
        if (textures[i])
            target.textures[i] = textures[i];
}

}   // namespace YarrimD3D9
