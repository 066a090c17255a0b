/*
 * Finds leaked blocks by marking whatever memory leads to, taking every aligned word as a possible
 * address. The block list is copied into an array sorted by address, then the writable segments of
 * the loaded modules are read; each block hit is marked and queued once, and its own bytes are
 * read in turn until the queue is empty. Blocks still unmarked are tallied by the module whose
 * code asked for them. The list must not change during the scan, and the array must be sorted
 * before the first word is looked up.
 */
#include "platform/debugheap/Reachability.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace YarrimDebugHeap
{
namespace
{

// The half-open range of a block's user bytes. The header lies before begin, so its list links are
// never read as pointers; they would make each block reach its neighbours.
struct Span
{
    std::uintptr_t begin;
    std::uintptr_t end;
    BlockHeader* block;
};

struct Scan
{
    Span* spans;   // sorted by begin
    std::size_t count;
    bool* reached;
    std::size_t* pending;   // indices of reached blocks not read yet
    std::size_t pendingCount;
    // The bytes of the list's head, which sits in static data and would otherwise mark blocks
    // through its links.
    std::uintptr_t skipBegin;
    std::uintptr_t skipEnd;
};

int bySpanBegin(const void* a, const void* b)
{
    const std::uintptr_t x = static_cast<const Span*>(a)->begin;
    const std::uintptr_t y = static_cast<const Span*>(b)->begin;
    // Compared rather than subtracted, as a difference of two addresses may not fit an int.
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Finds the last span that begins at or before value; blocks do not overlap, so no other can hold
// it. With spans 100 to 120 and 200 to 240, 210 falls in the second, while 130 selects the first
// but lies past its end and marks nothing.
void reach(Scan& scan, std::uintptr_t value)
{
    std::size_t low = 0, high = scan.count;
    while (low < high)
    {
        const std::size_t middle = (low + high) / 2;
        if (scan.spans[middle].begin <= value)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0)
        return;
    const std::size_t i = low - 1;
    if (value < scan.spans[i].end && !scan.reached[i])
    {
        scan.reached[i] = true;
        // Cannot overflow: the reached flag lets each index in once, and pending has room for
        // count of them.
        scan.pending[scan.pendingCount++] = i;
    }
}

void readWords(Scan& scan, std::uintptr_t begin, std::uintptr_t end)
{
    // Rounds up to a word boundary, with 8-byte words 0x1003 to 0x1008. Pointers stored unaligned
    // are therefore not seen.
    begin = (begin + sizeof(std::uintptr_t) - 1) & ~(sizeof(std::uintptr_t) - 1);
    for (std::uintptr_t at = begin; at + sizeof(std::uintptr_t) <= end; at += sizeof(std::uintptr_t))
    {
        if (at >= scan.skipBegin && at < scan.skipEnd)
            continue;
        std::uintptr_t value;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the scan reads memory word by word
        std::memcpy(&value, reinterpret_cast<const void*>(at), sizeof value);
        reach(scan, value);
    }
}

int readModule(dl_phdr_info* info, std::size_t, void* context)
{
    Scan& scan = *static_cast<Scan*>(context);
    for (int i = 0; i < info->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W))
            continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        // p_memsz, unlike the size in the file, also covers zero-initialised data.
        readWords(scan, begin, begin + segment.p_memsz);
    }
    // Zero tells dl_iterate_phdr to go on to the next module.
    return 0;
}

Tally& tallyOf(Lost& lost, const void* base, const char* path)
{
    for (std::size_t i = 0; i < lost.moduleCount; ++i)
        if (lost.modules[i].base == base)
            return lost.modules[i].tally;
    if (lost.moduleCount == kMaxLostModules)
        return lost.inFurtherModules;
    LostByModule& module = lost.modules[lost.moduleCount++];
    module.base = base;
    module.path = path ? path : "";
    return module.tally;
}

}   // namespace

Lost countUnreachable(const BlockHeader& head, const void* probe, Fate* probeFate)
{
    std::size_t count = 0;
    for (const BlockHeader* block = head.next; block && block != &head; block = block->next)
        ++count;
    Lost lost = {};
    if (count == 0)
        return lost;
    Scan scan = {};
    scan.spans = static_cast<Span*>(std::malloc(count * sizeof(Span)));
    scan.reached = static_cast<bool*>(std::calloc(count, sizeof(bool)));
    scan.pending = static_cast<std::size_t*>(std::malloc(count * sizeof(std::size_t)));
    // If a table cannot be allocated, the result stays all zero and probeFate is left as it was.
    if (scan.spans && scan.reached && scan.pending)
    {
        std::size_t i = 0;
        for (BlockHeader* block = head.next; block && block != &head && i < count; block = block->next, ++i)
        {
            const std::uintptr_t user = reinterpret_cast<std::uintptr_t>(block + 1);
            scan.spans[i] = {user, user + block->size, block};
        }
        scan.count = count;
        std::qsort(scan.spans, count, sizeof(Span), bySpanBegin);
        scan.skipBegin = reinterpret_cast<std::uintptr_t>(&head);
        scan.skipEnd = scan.skipBegin + sizeof head;
        dl_iterate_phdr(readModule, &scan);
        while (scan.pendingCount > 0)
        {
            // The index is popped before the block is read, since reading may push new ones into
            // the same place.
            const Span& span = scan.spans[scan.pending[--scan.pendingCount]];
            readWords(scan, span.begin, span.end);
        }
        const std::uintptr_t probed = reinterpret_cast<std::uintptr_t>(probe);
        for (std::size_t j = 0; j < count; ++j)
        {
            if (scan.reached[j])
                continue;
            const std::size_t size = scan.spans[j].block->size;
            ++lost.total.blocks;
            lost.total.bytes += size;
            Dl_info where = {};
            const void* caller = scan.spans[j].block->caller;
            // Blocks without a caller, or whose caller lies in no loaded module, share the entry
            // with the null base.
            const bool loaded = caller && dladdr(caller, &where) != 0;
            Tally& tally = tallyOf(lost, loaded ? where.dli_fbase : nullptr, loaded ? where.dli_fname : "");
            ++tally.blocks;
            tally.bytes += size;
            // Written only for an unreached block, so the caller must preset the value that stands
            // for a kept one.
            if (probeFate && probed >= scan.spans[j].begin && probed < scan.spans[j].end)
                *probeFate = loaded ? Fate::Lost : Fate::LeftByUnloadedCode;
        }
    }
    std::free(scan.spans);
    std::free(scan.reached);
    std::free(scan.pending);
    return lost;
}

}   // namespace YarrimDebugHeap
