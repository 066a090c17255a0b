#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "application/HeapRetention.h"

namespace
{

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

struct Churn
{
    const char* name;
    std::size_t blockSize;
    int blocks;
};

void PrintTo(const Churn& churn, std::ostream* out)
{
    *out << churn.name;
}

// Allocates the blocks, writes every byte and frees them again, newest first
// so that they merge into the top of the heap; returns the pages faulted in.
long allocateWriteAndFree(const Churn& churn)
{
    const long before = minorFaults();
    std::vector<char*> blocks;
    for (int i = 0; i < churn.blocks; ++i)
    {
        char* block = static_cast<char*>(std::malloc(churn.blockSize));
        std::memset(block, i, churn.blockSize);
        // Keeps the compiler from dropping the unused block.
        asm volatile("" : : "r"(block) : "memory");
        blocks.push_back(block);
    }
    const long faults = minorFaults() - before;
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        std::free(*block);
    return faults;
}

class HeapRetention : public testing::TestWithParam<Churn>
{
};

TEST_P(HeapRetention, MemoryFreedInOneFrameIsReusedInTheNextWithoutFaultingItInAgain)
{
    retainFreedHeapMemory();
    const Churn& churn = GetParam();
    const long pages = static_cast<long>(churn.blockSize * churn.blocks / 4096);
    allocateWriteAndFree(churn);
    // Given back to the system, every page would be faulted in again.
    EXPECT_LT(allocateWriteAndFree(churn), pages / 20) << "of " << pages << " pages";
}

// What the driver does in a frame: many blocks of a few kilobytes, or one of megabytes.
INSTANTIATE_TEST_SUITE_P(Frames, HeapRetention,
                         testing::Values(Churn{"ManySmallBlocks", 16 * 1024, 896}, Churn{"OneLargeBlock", 14 << 20, 1}),
                         [](const testing::TestParamInfo<Churn>& info) { return std::string(info.param.name); });

}   // namespace
