// The program's operator new and delete route every block through the
// checking heap, over-aligned ones included.
#include "platform/debugheap/HeapList.h"

#include <new>

using YarrimDebugHeap::allocateTracked;
using YarrimDebugHeap::kDefaultAlignment;
using YarrimDebugHeap::releaseTracked;

namespace
{
// caller is where operator new returns to.
void* allocateOrThrow(const void* caller, std::size_t size, std::size_t alignment = kDefaultAlignment)
{
    // Each failed attempt runs the installed new-handler and then tries again, so a handler has to
    // free memory, install another handler, throw or end the process; one that merely returns
    // keeps this loop spinning.
    for (;;)
    {
        if (void* p = allocateTracked(size, alignment, caller))
            return p;
        // Fetched anew on each round, because a handler may replace or remove itself while it
        // runs.
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

// Built on the throwing path so that nothrow new runs the new-handler too. The catch turns
// std::bad_alloc, including one thrown by the handler, into null; an exception leaving a noexcept
// function would end the process.
void* allocateOrNull(const void* caller, std::size_t size, std::size_t alignment = kDefaultAlignment) noexcept
{
    try
    {
        return allocateOrThrow(caller, size, alignment);
    }
    catch (...)
    {
        return nullptr;
    }
}

std::size_t bytes(std::align_val_t alignment)
{
    return static_cast<std::size_t>(alignment);
}
}   // namespace

void* operator new(std::size_t size)
{
    // The return address is taken in the operator itself: level 0 means the current function, so a
    // helper asking for it could get an address inside these operators instead of the code that
    // wanted the block.
    return allocateOrThrow(__builtin_return_address(0), size);
}
void* operator new[](std::size_t size)
{
    return allocateOrThrow(__builtin_return_address(0), size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(__builtin_return_address(0), size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(__builtin_return_address(0), size);
}
void operator delete(void* p) noexcept
{
    releaseTracked(p);
}
void operator delete[](void* p) noexcept
{
    releaseTracked(p);
}
// The size is ignored, since the block's header already records it.
void operator delete(void* p, std::size_t) noexcept
{
    releaseTracked(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    releaseTracked(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    releaseTracked(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    releaseTracked(p);
}

void* operator new(std::size_t size, std::align_val_t a)
{
    return allocateOrThrow(__builtin_return_address(0), size, bytes(a));
}
void* operator new[](std::size_t size, std::align_val_t a)
{
    return allocateOrThrow(__builtin_return_address(0), size, bytes(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocateOrNull(__builtin_return_address(0), size, bytes(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocateOrNull(__builtin_return_address(0), size, bytes(a));
}
// The alignment must match the one given to new, because the start of the allocation is worked out
// from it: with 16 it lies 64 bytes before p, with 128 it lies 128 bytes before.
void operator delete(void* p, std::align_val_t a) noexcept
{
    releaseTracked(p, bytes(a));
}
void operator delete[](void* p, std::align_val_t a) noexcept
{
    releaseTracked(p, bytes(a));
}
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept
{
    releaseTracked(p, bytes(a));
}
void operator delete[](void* p, std::size_t, std::align_val_t a) noexcept
{
    releaseTracked(p, bytes(a));
}
void operator delete(void* p, std::align_val_t a, const std::nothrow_t&) noexcept
{
    releaseTracked(p, bytes(a));
}
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept
{
    releaseTracked(p, bytes(a));
}
