#pragma once

#include <cstddef>

namespace YarrimDebugHeap
{

constexpr std::size_t kGuardSize = 24;
constexpr unsigned char kGuardByte = 0xFD;

// Placed in front of every block; the user's bytes follow it, then the back
// guard. Sixteen-byte alignment keeps the user's pointer as aligned as malloc's.
struct alignas(16) BlockHeader
{
    BlockHeader* prev;
    BlockHeader* next;
    std::size_t size;
    unsigned char frontGuard[kGuardSize];
};
static_assert(sizeof(BlockHeader) == 48, "the front guard must end where the user's bytes begin");

// The alignment every block has at least, that of operator new without one.
constexpr std::size_t kDefaultAlignment = alignof(BlockHeader);

// alignment is a power of two; a block must be released with the alignment
// it was allocated with. Null when there is no memory for the block.
void* allocateTracked(std::size_t size, std::size_t alignment = kDefaultAlignment);
void releaseTracked(void* user, std::size_t alignment = kDefaultAlignment);
int checkHeap();
int setFlags(int newFlags);

// The list's head, for tests that damage it on purpose or walk the list.
BlockHeader& headForTesting();

}   // namespace YarrimDebugHeap
