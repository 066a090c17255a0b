#pragma once

#include <cstddef>
#include <vector>

// Watches the blocks that operator new hands out, so a test can see which
// objects a call left alive. This test program's operator new and delete
// (AllocationWatch.cpp) report to it; outside a watch they only forward to
// malloc and free.
namespace AllocationWatch
{
struct Block
{
    const void* address;
    std::size_t size;
};

void start();
// The blocks allocated since start and not freed yet (not counting the
// returned vector's own); the watch goes on.
std::vector<Block> alive();
// The size of the largest block allocated since start.
std::size_t largest();
// alive(), and the watch ends.
std::vector<Block> stop();

// How many living blocks hold an object whose dynamic type has this
// virtual table (an object's first word, under the Itanium C++ ABI).
int countObjects(const std::vector<Block>& blocks, const void* virtualTable);

// The virtual table of T, read from an object of it.
template <class T>
const void* virtualTableOf()
{
    T object;
    return *reinterpret_cast<const void* const*>(&object);
}
}
