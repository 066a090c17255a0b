#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace YarrimVidlay
{
// The bytes of texels that the textures of one factory may hold together,
// so that a world of many large images ends with textures refused and not
// with the memory exhausted. Each GPU object is counted once, however many
// textures share it; it is known by what names it on its back-end (a GL
// texture name, a Direct3D texture's address). Calls no 3D API.
class TextureBudget
{
public:
    // Far above the textures of any world the engine draws at speed, far
    // below what exhausts the machine: four of the largest images.
    static constexpr std::uint64_t worldTexelBytes = std::uint64_t(1) << 30;

    explicit TextureBudget(std::uint64_t bytes = worldTexelBytes);

    // Why a new GPU texture of this many bytes of texels is not made;
    // empty when it fits.
    std::string refusal(std::uint64_t bytes) const;
    // The GPU texture known by object now holds this many bytes.
    void charge(std::uintptr_t object, std::uint64_t bytes);
    // The GPU texture known by object is gone.
    void refund(std::uintptr_t object);

private:
    std::uint64_t budget;
    std::uint64_t taken;
    std::unordered_map<std::uintptr_t, std::uint64_t> charged;
};
}
