#include "platform/debugheap/HeapList.h"
#include "platform/debugheap/DebugHeap.h"
#include "platform/debugheap/Reachability.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace YarrimDebugHeap
{
namespace
{

// Constant-initialised: operator new may run before any constructor does.
BlockHeader g_head = {nullptr, nullptr, 0, nullptr, {}};
std::mutex g_lock;
bool g_everAllocated = false;
std::size_t g_blockCount = 0;
std::size_t g_byteCount = 0;
std::atomic<int> g_flags{_CRTDBG_ALLOC_MEM_DF};
std::atomic<bool> g_reportRegistered{false};
// Set for good once a delete met a damaged block or a pointer that is no
// live block: the heap is not fine after that, whatever the list holds.
bool g_damaged = false;

// The live blocks, an open-addressed set of their headers, so that a delete
// can tell a live block from anything else without reading the memory it is
// handed. Its table comes from malloc, never from operator new.
BlockHeader** g_slots = nullptr;
std::size_t g_slotCount = 0;   // a power of two, or 0
std::size_t g_slotsTaken = 0;   // live entries and tombstones
// NOLINTNEXTLINE(performance-no-int-to-ptr): a mark that is never dereferenced
BlockHeader* const kTombstone = reinterpret_cast<BlockHeader*>(alignof(BlockHeader));

std::size_t slotOf(const BlockHeader* block)
{
    std::uintptr_t key = reinterpret_cast<std::uintptr_t>(block) >> 4;
    key ^= key >> 29;
    key *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(key ^ (key >> 32)) & (g_slotCount - 1);
}

bool addLiveLocked(BlockHeader* block);

// Makes room for a table at most a quarter full after the next insertion.
bool growLocked()
{
    if ((g_slotsTaken + 1) * 2 <= g_slotCount)
        return true;
    std::size_t count = 1024;
    while (count < (g_blockCount + 1) * 4)
        count *= 2;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the table holds pointers to headers
    auto* slots = static_cast<BlockHeader**>(std::calloc(count, sizeof(BlockHeader*)));
    if (!slots)
        return false;
    BlockHeader** old = g_slots;
    const std::size_t oldCount = g_slotCount;
    g_slots = slots;
    g_slotCount = count;
    g_slotsTaken = 0;
    for (std::size_t i = 0; i < oldCount; ++i)
        if (old[i] && old[i] != kTombstone)
            addLiveLocked(old[i]);
    std::free(old);
    return true;
}

bool addLiveLocked(BlockHeader* block)
{
    if (!growLocked())
        return false;
    std::size_t i = slotOf(block);
    while (g_slots[i] && g_slots[i] != kTombstone)
        i = (i + 1) & (g_slotCount - 1);
    if (!g_slots[i])
        ++g_slotsTaken;
    g_slots[i] = block;
    return true;
}

// The slot holding the block, or g_slotCount when it is no live block.
std::size_t findLiveLocked(const BlockHeader* block)
{
    if (g_slotCount == 0)
        return 0;
    for (std::size_t i = slotOf(block);; i = (i + 1) & (g_slotCount - 1))
    {
        if (!g_slots[i])
            return g_slotCount;
        if (g_slots[i] == block)
            return i;
    }
}

bool isLiveLocked(const BlockHeader* block)
{
    return findLiveLocked(block) != g_slotCount;
}

bool linkedLocked(const BlockHeader* block)
{
    return (block->prev == &g_head || isLiveLocked(block->prev)) &&
           (block->next == &g_head || isLiveLocked(block->next)) && block->prev->next == block &&
           block->next->prev == block;
}

// Compared as a whole: every delete checks both guards.
constexpr std::array<unsigned char, kFrontGuardSize> intactGuard()
{
    std::array<unsigned char, kFrontGuardSize> guard{};
    for (unsigned char& byte : guard)
        byte = kGuardByte;
    return guard;
}
constexpr std::array<unsigned char, kFrontGuardSize> kIntactGuard = intactGuard();
static_assert(kGuardSize <= kFrontGuardSize, "the back guard is compared against the front guard's pattern");

bool guardIntact(const unsigned char* guard, std::size_t length = kGuardSize)
{
    return std::memcmp(guard, kIntactGuard.data(), length) == 0;
}

// The bytes in front of the user's: the header, with padding before it so
// that the user's bytes start on the alignment asked for.
std::size_t frontRoom(std::size_t alignment)
{
    return (sizeof(BlockHeader) + alignment - 1) / alignment * alignment;
}

unsigned char* userBytes(BlockHeader* block)
{
    return reinterpret_cast<unsigned char*>(block + 1);
}

unsigned char* backGuard(BlockHeader* block)
{
    return userBytes(block) + block->size;
}

void initialiseHeadLocked()
{
    if (g_head.next)
        return;
    g_head.next = g_head.prev = &g_head;
    std::memset(g_head.frontGuard, kGuardByte, kFrontGuardSize);
}

// Registered when the leak check is first asked for; it reports only when
// the flag is still set as the process ends.
void reportAtExit()
{
    if (!(g_flags.load() & _CRTDBG_LEAK_CHECK_DF))
        return;
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_blockCount == 0)
        return;
    // What static data still reaches is what the program keeps for its
    // whole life; the rest is lost, and named by the module whose code
    // asked for it, so that the program's own leaks stand out from what
    // libraries leave (the OpenGL driver's, unloaded as the display closes).
    const Lost lost = countUnreachable(g_head);
    std::fprintf(stderr,
                 "Debug heap: %zu blocks (%zu bytes) still allocated at exit: %zu blocks (%zu bytes) kept for the "
                 "process's life, %zu blocks (%zu bytes) lost\n",
                 g_blockCount, g_byteCount, g_blockCount - lost.total.blocks, g_byteCount - lost.total.bytes,
                 lost.total.blocks, lost.total.bytes);
    for (std::size_t i = 0; i < lost.moduleCount; ++i)
    {
        const LostByModule& module = lost.modules[i];
        const char* name = std::strrchr(module.path, '/') ? std::strrchr(module.path, '/') + 1 : module.path;
        if (!module.base)
            name = "a library unloaded before the end";
        else if (!*name)
            name = "the program";
        std::fprintf(stderr, "Debug heap: %zu blocks (%zu bytes) lost, asked for by %s\n", module.tally.blocks,
                     module.tally.bytes, name);
    }
    if (lost.inFurtherModules.blocks > 0)
        std::fprintf(stderr, "Debug heap: %zu blocks (%zu bytes) lost, asked for by further modules\n",
                     lost.inFurtherModules.blocks, lost.inFurtherModules.bytes);
}

}   // namespace

void* allocateTracked(std::size_t size, std::size_t alignment, const void* caller)
{
    if (size == 0)
        size = 1;
    alignment = alignment < kDefaultAlignment ? kDefaultAlignment : alignment;
    std::size_t room = frontRoom(alignment);
    if (size > static_cast<std::size_t>(-1) - room - kGuardSize)
        return nullptr;
    void* start = nullptr;
    if (alignment == kDefaultAlignment)
        start = std::malloc(room + size + kGuardSize);
    else if (posix_memalign(&start, alignment, room + size + kGuardSize) != 0)
        start = nullptr;
    if (!start)
        return nullptr;
    BlockHeader* block = reinterpret_cast<BlockHeader*>(static_cast<unsigned char*>(start) + room) - 1;
    block->size = size;
    block->caller = caller;
    std::memset(block->frontGuard, kGuardByte, kFrontGuardSize);
    std::memset(backGuard(block), kGuardByte, kGuardSize);

    std::lock_guard<std::mutex> hold(g_lock);
    initialiseHeadLocked();
    if (!addLiveLocked(block))
    {
        std::free(start);
        return nullptr;
    }
    block->prev = &g_head;
    block->next = g_head.next;
    g_head.next->prev = block;
    g_head.next = block;
    g_everAllocated = true;
    ++g_blockCount;
    g_byteCount += size;
    return userBytes(block);
}

void releaseTracked(void* user, std::size_t alignment)
{
    if (!user)
        return;
    alignment = alignment < kDefaultAlignment ? kDefaultAlignment : alignment;
    BlockHeader* block = static_cast<BlockHeader*>(user) - 1;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        const std::size_t slot = findLiveLocked(block);
        if (slot == g_slotCount)
        {
            // Deleted twice, or never ours: its bytes are not touched.
            g_damaged = true;
            std::fprintf(stderr, "Debug heap: delete of %p refused, it is no live block\n", user);
            return;
        }
        if (!linkedLocked(block))
        {
            // Unlinking through damaged links would spread the damage.
            g_damaged = true;
            std::fprintf(stderr, "Debug heap: delete of %p refused, its block's links are damaged\n", user);
            return;
        }
        if (!guardIntact(block->frontGuard, kFrontGuardSize) || !guardIntact(backGuard(block)))
        {
            g_damaged = true;
            std::fprintf(stderr, "Debug heap: block of %zu bytes at %p deleted with its guard bytes damaged\n",
                         block->size, user);
        }
        g_slots[slot] = kTombstone;
        block->prev->next = block->next;
        block->next->prev = block->prev;
        --g_blockCount;
        g_byteCount -= block->size;
    }
    std::free(static_cast<unsigned char*>(user) - frontRoom(alignment));
}

Fate fateForTesting(const void* user)
{
    std::lock_guard<std::mutex> hold(g_lock);
    initialiseHeadLocked();
    Fate fate = Fate::Kept;
    countUnreachable(g_head, user, &fate);
    return fate;
}

BlockHeader& headForTesting()
{
    std::lock_guard<std::mutex> hold(g_lock);
    initialiseHeadLocked();
    return g_head;
}

int checkHeap()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_everAllocated)
        return _HEAPEMPTY;
    if (!guardIntact(g_head.frontGuard, kFrontGuardSize) || !g_head.next || g_head.next->prev != &g_head)
        return _HEAPBADBEGIN;
    for (BlockHeader* block = g_head.next; block != &g_head; block = block->next)
    {
        if (!guardIntact(block->frontGuard, kFrontGuardSize) || !guardIntact(backGuard(block)) || !block->next ||
            block->next->prev != block)
            return _HEAPBADNODE;
    }
    return g_damaged ? _HEAPBADNODE : _HEAPOK;
}

int setFlags(int newFlags)
{
    if (newFlags == _CRTDBG_REPORT_FLAG)
        return g_flags.load();
    int previous = g_flags.exchange(newFlags);
    if ((newFlags & _CRTDBG_LEAK_CHECK_DF) && !g_reportRegistered.exchange(true))
        std::atexit(reportAtExit);
    return previous;
}

}   // namespace YarrimDebugHeap

int _CrtSetDbgFlag(int newFlags)
{
    return YarrimDebugHeap::setFlags(newFlags);
}

int _heapchk()
{
    return YarrimDebugHeap::checkHeap();
}
