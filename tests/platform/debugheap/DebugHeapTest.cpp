#include "platform/debugheap/DebugHeap.h"
#include "platform/debugheap/HeapList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Damages one byte for the length of a scope and mends it before the block
// is given back.
class ScopedDamage {
public:
    explicit ScopedDamage(unsigned char* at) : at_(at), saved_(*at) { *at_ = 0; }
    ~ScopedDamage() { *at_ = saved_; }
private:
    unsigned char* at_;
    unsigned char saved_;
};

TEST(DebugHeap, IntactHeapIsFine) {
    auto block = std::make_unique<int[]>(100);
    EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(DebugHeap, DamagedGuardIsABadNode) {
    struct Case { const char* name; std::ptrdiff_t offset; };
    const Case cases[] = {
        {"one byte past the end", 8},
        {"last byte of the back guard", 8 + 23},
        {"one byte before the start", -1},
        {"first byte of the front guard", -24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char* block = new unsigned char[8];
        {
            ScopedDamage damage(block + c.offset);
            EXPECT_EQ(_HEAPBADNODE, _heapchk());
        }
        EXPECT_EQ(_HEAPOK, _heapchk());
        delete[] block;
    }
}

TEST(DebugHeap, DamagedHeadIsABadBeginning) {
    auto block = std::make_unique<char>('x');
    YarrimDebugHeap::BlockHeader& head = YarrimDebugHeap::headForTesting();
    {
        ScopedDamage damage(&head.frontGuard[3]);
        EXPECT_EQ(_HEAPBADBEGIN, _heapchk());
    }
    EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(DebugHeap, ZeroSizedAndNothrowBlocksAreTracked) {
    unsigned char* empty = new unsigned char[0];
    int* quiet = new (std::nothrow) int(7);
    ASSERT_NE(nullptr, quiet);
    EXPECT_EQ(_HEAPOK, _heapchk());
    delete quiet;
    delete[] empty;
    EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(DebugHeap, FlagsReturnThePreviousValue) {
    int original = _CrtSetDbgFlag(_CRTDBG_REPORT_FLAG);
    EXPECT_EQ(original, _CrtSetDbgFlag(_CRTDBG_ALLOC_MEM_DF));
    EXPECT_EQ(_CRTDBG_ALLOC_MEM_DF, _CrtSetDbgFlag(_CRTDBG_REPORT_FLAG));
    _CrtSetDbgFlag(original);
}

TEST(DebugHeapDeathTest, LeakCheckSummarisesBlocksLeftAtExit) {
    EXPECT_EXIT(
        {
            _CrtSetDbgFlag(_CRTDBG_ALLOC_MEM_DF | _CRTDBG_LEAK_CHECK_DF);
            new int(42);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "Debug heap: [0-9]+ blocks \\([0-9]+ bytes\\) still allocated at exit");
}

} // namespace
