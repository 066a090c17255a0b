#pragma once

#include <cstddef>

namespace YarrimDebugHeap {

constexpr std::size_t kGuardSize = 24;
constexpr unsigned char kGuardByte = 0xFD;

// Placed in front of every block; the user's bytes follow it, then the back
// guard. Sixteen-byte alignment keeps the user's pointer as aligned as malloc's.
struct alignas(16) BlockHeader {
    BlockHeader* prev;
    BlockHeader* next;
    std::size_t size;
    unsigned char frontGuard[kGuardSize];
};
static_assert(sizeof(BlockHeader) == 48, "the front guard must end where the user's bytes begin");

void* allocateTracked(std::size_t size);
void releaseTracked(void* user);
int checkHeap();
int setFlags(int newFlags);

// The list's head, for tests that damage it on purpose.
BlockHeader& headForTesting();

} // namespace YarrimDebugHeap
