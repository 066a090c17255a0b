#pragma once

#include <cstddef>

namespace YarrimDebugHeap
{

constexpr std::size_t kGuardSize = 24;
constexpr std::size_t kFrontGuardSize = 32;
constexpr unsigned char kGuardByte = 0xFD;

// Placed in front of every block; the user's bytes follow it, then the back
// guard. Sixteen-byte alignment keeps the user's pointer as aligned as malloc's.
struct alignas(16) BlockHeader
{
    BlockHeader* prev;
    BlockHeader* next;
    std::size_t size;
    // The code that asked for the block: where operator new returns to.
    const void* caller;
    unsigned char frontGuard[kFrontGuardSize];
};
static_assert(sizeof(BlockHeader) == 64, "the front guard must end where the user's bytes begin");

// The alignment every block has at least, that of operator new without one.
constexpr std::size_t kDefaultAlignment = alignof(BlockHeader);

// alignment is a power of two; a block must be released with the alignment
// it was allocated with. Null when there is no memory for the block.
void* allocateTracked(std::size_t size, std::size_t alignment = kDefaultAlignment, const void* caller = nullptr);
void releaseTracked(void* user, std::size_t alignment = kDefaultAlignment);
int checkHeap();
int setFlags(int newFlags);

// The list's head, for tests that damage it on purpose or walk the list.
BlockHeader& headForTesting();

enum class Fate;
// How the exit report would count the live block at user.
Fate fateForTesting(const void* user);

}   // namespace YarrimDebugHeap
