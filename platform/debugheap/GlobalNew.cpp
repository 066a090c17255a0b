// The program's operator new and delete route every block through the
// checking heap.
#include "platform/debugheap/HeapList.h"

#include <new>

using YarrimDebugHeap::allocateTracked;
using YarrimDebugHeap::releaseTracked;

namespace {
void* allocateOrThrow(std::size_t size) {
    for (;;) {
        if (void* p = allocateTracked(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
} // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocateOrThrow(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocateOrThrow(size); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { releaseTracked(p); }
void operator delete[](void* p) noexcept { releaseTracked(p); }
void operator delete(void* p, std::size_t) noexcept { releaseTracked(p); }
void operator delete[](void* p, std::size_t) noexcept { releaseTracked(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { releaseTracked(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { releaseTracked(p); }
