#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace YarrimVidlay
{
// The bytes of texels that the GL textures of one factory may hold
// together, so that a world of many large images ends with textures
// refused and not with the memory exhausted. A GL texture that textures
// of identical files share is held, and counted, once. Makes no GL call.
class OpenGLTextureBudget
{
public:
    // Far above the textures of any world the engine draws at speed, far
    // below what exhausts the machine: four of the largest images.
    static constexpr std::uint64_t worldTexelBytes = std::uint64_t(1) << 30;

    explicit OpenGLTextureBudget(std::uint64_t bytes = worldTexelBytes);

    // Why a new GL texture of this many bytes of texels is not made;
    // empty when it fits.
    std::string refusal(std::uint64_t bytes) const;
    // The GL texture of this name now holds this many bytes.
    void charge(unsigned int name, std::uint64_t bytes);
    // The GL texture of this name is deleted.
    void refund(unsigned int name);

private:
    std::uint64_t budget;
    std::uint64_t taken;
    std::unordered_map<unsigned int, std::uint64_t> charged;
};
}
