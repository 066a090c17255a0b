/*
 * Replaces the program's operator new and delete with malloc and free and, while a watch is on,
 * keeps a table of the living blocks. start empties the table and turns recording on; from then on
 * each new adds an entry and each delete takes its own out. alive copies the table, and stop does
 * the same before turning recording off. One mutex guards the table, and nothing that holds it may
 * allocate through operator new.
 */
#include "AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace
{
// Atomic because every new and delete reads it before taking the lock.
std::atomic<bool> watching{false};
std::mutex lock;
// Kept in malloc's memory: operator new must not call itself.
AllocationWatch::Block* blocks = nullptr;
std::size_t count = 0;
std::size_t capacity = 0;
std::size_t largestSize = 0;

// The caller holds the lock. If the table cannot grow, the old one stays valid and this block goes
// unlisted.
void record(const void* address, std::size_t size)
{
    if (size > largestSize)
        largestSize = size;
    if (count == capacity)
    {
        std::size_t grown = capacity ? capacity * 2 : 4096;
        void* larger = std::realloc(blocks, grown * sizeof(AllocationWatch::Block));
        if (!larger)
            return;
        blocks = static_cast<AllocationWatch::Block*>(larger);
        capacity = grown;
    }
    blocks[count++] = AllocationWatch::Block{address, size};
}

void forget(const void* address)
{
    // Blocks die young: look from the newest.
    for (std::size_t i = count; i-- > 0;)
        if (blocks[i].address == address)
        {
            // The newest entry fills the gap, so the table keeps no order. An address from before
            // the watch is not found and changes nothing.
            blocks[i] = blocks[--count];
            return;
        }
}

void* watchedNew(std::size_t size) noexcept
{
    // malloc may answer null for 0 bytes, which would look like exhausted memory.
    void* address = std::malloc(size ? size : 1);
    if (address && watching.load())
    {
        std::lock_guard<std::mutex> hold(lock);
        record(address, size);
    }
    return address;
}

void watchedDelete(void* address) noexcept
{
    if (address && watching.load())
    {
        // The entry must go before the memory does: once freed, the address could be handed to
        // another thread and recorded anew, and this call would then remove the wrong entry.
        std::lock_guard<std::mutex> hold(lock);
        forget(address);
    }
    std::free(address);
}
}

// Every form is replaced, so no block crosses from one allocator to another.
void* operator new(std::size_t size)
{
    if (void* address = watchedNew(size))
        return address;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return watchedNew(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return watchedNew(size);
}
void operator delete(void* address) noexcept
{
    watchedDelete(address);
}
void operator delete[](void* address) noexcept
{
    watchedDelete(address);
}
void operator delete(void* address, std::size_t) noexcept
{
    watchedDelete(address);
}
void operator delete[](void* address, std::size_t) noexcept
{
    watchedDelete(address);
}
void operator delete(void* address, const std::nothrow_t&) noexcept
{
    watchedDelete(address);
}
void operator delete[](void* address, const std::nothrow_t&) noexcept
{
    watchedDelete(address);
}

namespace AllocationWatch
{
void start()
{
    std::lock_guard<std::mutex> hold(lock);
    count = 0;
    largestSize = 0;
    watching = true;
}

std::vector<Block> alive()
{
    // The vector's own buffer comes from operator new, which takes the lock:
    // make room first, copy under the lock without allocating, and leave the
    // buffer itself out.
    std::vector<Block> living;
    for (;;)
    {
        std::size_t wanted;
        {
            std::lock_guard<std::mutex> hold(lock);
            // The spare 16 cover the vector's own buffer and what other threads allocate between
            // the two locks. If more arrive, the loop tries again.
            wanted = count + 16;
        }
        living.reserve(wanted);
        std::lock_guard<std::mutex> hold(lock);
        // With room for every entry push_back cannot reallocate, which would wait forever for the
        // lock held here.
        if (count <= living.capacity())
        {
            for (std::size_t i = 0; i < count; ++i)
                if (blocks[i].address != living.data())
                    living.push_back(blocks[i]);
            return living;
        }
    }
}

std::size_t largest()
{
    std::lock_guard<std::mutex> hold(lock);
    return largestSize;
}

std::vector<Block> stop()
{
    std::vector<Block> living = alive();
    watching = false;
    return living;
}

// Reads the first word of each block, so the blocks must not have been freed since the list was
// taken. Smaller blocks are skipped to avoid reading past their end.
int countObjects(const std::vector<Block>& living, const void* virtualTable)
{
    int objects = 0;
    for (const Block& block : living)
        if (block.size >= sizeof(void*) && *static_cast<const void* const*>(block.address) == virtualTable)
            ++objects;
    return objects;
}
}
