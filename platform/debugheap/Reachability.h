#pragma once

#include <cstddef>

#include "platform/debugheap/HeapList.h"

namespace YarrimDebugHeap
{

struct Tally
{
    std::size_t blocks;
    std::size_t bytes;
};

// The lost blocks of the code of one module: a library's own are a
// library's business, the program's own are its leaks.
struct LostByModule
{
    const void* base;   // null for modules no longer loaded
    const char* path;   // as the loader names it; empty for the program
    Tally tally;
};

constexpr std::size_t kMaxLostModules = 32;

struct Lost
{
    Tally total;
    LostByModule modules[kMaxLostModules];
    std::size_t moduleCount;
    Tally inFurtherModules;   // once the table is full
};

// Of the blocks in the list behind head, those that no pointer reaches from
// the program's static data (the writable segments of every loaded module),
// directly or through other such blocks: what nothing kept for the process's
// life holds any more, that is, leaks. A pointer anywhere into a block's
// bytes counts. The head itself, whose links reach every block, is not
// read. Stacks and malloc's memory are not read either, so at exit, after
// main has returned, what only those held counts as lost. Allocates with
// malloc only; the caller holds the heap's lock.
enum class Fate
{
    Kept,
    LeftByUnloadedCode,
    Lost
};

// When probe is given, probeFate says what became of the block holding it.
Lost countUnreachable(const BlockHeader& head, const void* probe = nullptr, Fate* probeFate = nullptr);

}   // namespace YarrimDebugHeap
