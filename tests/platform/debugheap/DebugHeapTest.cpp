/*
 * Checks the heap behind operator new and delete by allocating blocks, damaging guard bytes or
 * links, and asking _heapchk or the printed report what it sees. The whole test program shares
 * that heap, the test framework included, so a test that damages it in this process mends the byte
 * before the block is given back. Faults that stay, and reports printed at exit, are met in child
 * processes, whose exit code and error output are matched. Flags and static pointers that a test
 * changes in this process are put back at its end.
 */
#include "platform/debugheap/DebugHeap.h"
#include "platform/debugheap/HeapList.h"
#include "platform/debugheap/Reachability.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Damages one byte for the length of a scope and mends it before the block
// is given back.
class ScopedDamage
{
public:
    // The byte hit must not already be zero, or the write would change nothing and _heapchk would
    // have no damage to find.
    explicit ScopedDamage(unsigned char* at)
        : at_(at)
        , saved_(*at)
    {
        *at_ = 0;
    }
    ~ScopedDamage() { *at_ = saved_; }

private:
    // Must still point into live memory when the scope ends, because the destructor writes through
    // it.
    unsigned char* at_;
    unsigned char saved_;
};

// Whether the block of these user bytes is in the heap's list.
bool listed(std::uintptr_t user)
{
    // The list is a ring closed by its head, which is no block itself, so the walk starts behind
    // it and stops on meeting it again. User bytes begin right after a block's header, hence block
    // + 1. Comparing integers lets a test ask about an address it has already given back.
    YarrimDebugHeap::BlockHeader& head = YarrimDebugHeap::headForTesting();
    for (YarrimDebugHeap::BlockHeader* block = head.next; block != &head; block = block->next)
        if (reinterpret_cast<std::uintptr_t>(block + 1) == user)
            return true;
    return false;
}

// An alignment this large makes new and delete expressions choose the std::align_val_t forms. The
// 100 bytes are padded to a sizeof of 128, the next multiple of 64.
struct alignas(64) CacheLine
{
    unsigned char bytes[100];
};

// Every replaceable form of operator new with a matching operator delete.
struct AllocationForm
{
    const char* name;
    // Bytes asked for, and so also the offset from the block's start at which the back guard must
    // begin.
    std::size_t size;
    // The address must be a multiple of this; forms that take no alignment are held to 16.
    std::size_t alignment;
    void* (*allocate)();
    void (*release)(void*);
};

// Each release is the counterpart of its allocate and repeats the same size and alignment wherever
// the form takes them. A size such as 24 at alignment 64 is no multiple of the alignment, so a
// back guard that began only at the rounded-up size would miss the damage done at byte 24.
const AllocationForm allocationForms[] = {
    {"new, delete", 24, 16, [] { return ::operator new(24); }, [](void* p) { ::operator delete(p); }},
    {"new[], delete[]", 24, 16, [] { return ::operator new[](24); }, [](void* p) { ::operator delete[](p); }},
    {"new, sized delete", 24, 16, [] { return ::operator new(24); }, [](void* p) { ::operator delete(p, 24); }},
    {"new[], sized delete[]", 24, 16, [] { return ::operator new[](24); }, [](void* p) { ::operator delete[](p, 24); }},
    {"nothrow new, nothrow delete", 24, 16, [] { return ::operator new(24, std::nothrow); },
     [](void* p) { ::operator delete(p, std::nothrow); }},
    {"nothrow new[], nothrow delete[]", 24, 16, [] { return ::operator new[](24, std::nothrow); },
     [](void* p) { ::operator delete[](p, std::nothrow); }},
    {"new of no bytes", 0, 16, [] { return ::operator new(0); }, [](void* p) { ::operator delete(p); }},
    {"aligned new, aligned delete", 24, 64, [] { return ::operator new(24, std::align_val_t(64)); },
     [](void* p) { ::operator delete(p, std::align_val_t(64)); }},
    {"aligned new[], sized aligned delete[]", 40, 32, [] { return ::operator new[](40, std::align_val_t(32)); },
     [](void* p) { ::operator delete[](p, 40, std::align_val_t(32)); }},
    {"aligned new, sized aligned delete", 8, 256, [] { return ::operator new(8, std::align_val_t(256)); },
     [](void* p) { ::operator delete(p, 8, std::align_val_t(256)); }},
    {"aligned nothrow new, aligned nothrow delete", 24, 128,
     [] { return ::operator new(24, std::align_val_t(128), std::nothrow); },
     [](void* p) { ::operator delete(p, std::align_val_t(128), std::nothrow); }},
    {"aligned nothrow new[], aligned nothrow delete[]", 24, 64,
     [] { return ::operator new[](24, std::align_val_t(64), std::nothrow); },
     [](void* p) { ::operator delete[](p, std::align_val_t(64), std::nothrow); }},
    {"new-expression of an over-aligned type", sizeof(CacheLine), alignof(CacheLine),
     [] { return static_cast<void*>(new CacheLine()); }, [](void* p) { delete static_cast<CacheLine*>(p); }},
};

TEST(DebugHeap, EveryFormOfNewIsGuardedAlignedAndListedUntilItsDelete)
{
    for (const AllocationForm& form : allocationForms)
    {
        SCOPED_TRACE(form.name);
        auto* block = static_cast<unsigned char*>(form.allocate());
        ASSERT_NE(nullptr, block);
        // Taken as an integer while the block lives, since the pointer itself may not be used once
        // the block is released.
        std::uintptr_t user = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(0u, user % form.alignment);
        EXPECT_TRUE(listed(user));
        for (std::size_t i = 0; i < form.size; ++i)
            block[i] = 0;
        EXPECT_EQ(_HEAPOK, _heapchk()) << "the user's bytes lie between the guards";
        {
            // Each damage ends with its own braces, so the next check sees one fault at a time and
            // the release meets an intact block.
            ScopedDamage damage(block - 1);
            EXPECT_EQ(_HEAPBADNODE, _heapchk()) << "front guard";
        }
        if (form.size > 0)
        {
            // No gap is allowed between the user's bytes and the guard: for 24 bytes, byte 24
            // itself must already be watched.
            ScopedDamage damage(block + form.size);
            EXPECT_EQ(_HEAPBADNODE, _heapchk()) << "back guard";
        }
        form.release(block);
        EXPECT_FALSE(listed(user));
        EXPECT_EQ(_HEAPOK, _heapchk());
    }
}

TEST(DebugHeap, ThreadsAllocatingAtOnceKeepTheListWhole)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(
            [t]
            {
                // Every thread keeps up to 16 blocks, so from its seventeenth round on each reset
                // allocates a new block and then frees the one made 16 rounds earlier, while other
                // threads do the same.
                std::vector<std::unique_ptr<char[]>> kept(16);
                // Sizes run from 1 to 97 and differ between threads in the same round: for i = 20
                // and t = 3, 143 % 97 is 46, which gives 47 bytes.
                for (int i = 0; i < 4000; ++i)
                    kept[i % kept.size()].reset(new char[(i * 7 + t) % 97 + 1]);
            });
    for (std::thread& thread : threads)
        thread.join();
    // Checked only after every join, when no worker is changing the list and all their blocks have
    // been given back.
    EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(DebugHeap, IntactHeapIsFine)
{
    // Keeps at least one block alive during the check, so the answer cannot be _HEAPEMPTY.
    auto block = std::make_unique<int[]>(100);
    EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(DebugHeap, DamagedGuardIsABadNode)
{
    struct Case
    {
        const char* name;
        std::ptrdiff_t offset;
    };
    // Offsets count from the first of the 8 user bytes, so the back guard covers 8 to 31. Both
    // ends of each guard are tried, to show that the check reads the guards over their full
    // length.
    const Case cases[] = {
        {"one byte past the end", 8},
        {"last byte of the back guard", 8 + 23},
        {"one byte before the start", -1},
        {"first byte of the front guard", -static_cast<std::ptrdiff_t>(YarrimDebugHeap::kFrontGuardSize)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        unsigned char* block = new unsigned char[8];
        {
            ScopedDamage damage(block + c.offset);
            EXPECT_EQ(_HEAPBADNODE, _heapchk());
        }
        // The byte is mended by now; this shows that an earlier bad result does not stick, and
        // that the delete below meets an intact block.
        EXPECT_EQ(_HEAPOK, _heapchk());
        delete[] block;
    }
}

TEST(DebugHeap, DamagedHeadIsABadBeginning)
{
    auto block = std::make_unique<char>('x');
    // The head has a front guard like any block, but damage to it gets a result of its own, since
    // it is the start of the list and not one of its nodes.
    YarrimDebugHeap::BlockHeader& head = YarrimDebugHeap::headForTesting();
    {
        ScopedDamage damage(&head.frontGuard[3]);
        EXPECT_EQ(_HEAPBADBEGIN, _heapchk());
    }
    EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(DebugHeap, ZeroSizedAndNothrowBlocksAreTracked)
{
    unsigned char* empty = new unsigned char[0];
    int* quiet = new (std::nothrow) int(7);
    ASSERT_NE(nullptr, quiet);
    EXPECT_EQ(_HEAPOK, _heapchk());
    delete quiet;
    delete[] empty;
    EXPECT_EQ(_HEAPOK, _heapchk());
}

// Static storage for the test below.
void* volatile keptDirectly = nullptr;
// Volatile makes the compiler carry out each store, even though the program never reads the
// pointer back.
unsigned char* volatile keptByItsMiddle = nullptr;
void* volatile keptFromAModule = nullptr;

// What static storage holds, directly, through other blocks or by a pointer
// into its middle, is kept for the process's life; what only a stack frame
// holds (as every local is once main has returned) is lost, and so is what
// only lost blocks hold.
TEST(DebugHeap, BlocksThatStaticDataNoLongerReachesCountAsLost)
{
    keptDirectly = ::operator new(100);
    void* volatile keptThroughAnother = ::operator new(40);
    // The first bytes of the 100-byte block become the only lasting link to the 40-byte one, so it
    // is reached in two steps: static storage, then a kept block.
    static_cast<void* volatile*>(keptDirectly)[0] = keptThroughAnother;
    unsigned char* middle = static_cast<unsigned char*>(::operator new(64));
    // Static storage gets only the address 10 bytes in, never the start, so a search that knew
    // just the starts of blocks would call this one lost.
    keptByItsMiddle = middle + 10;
    void* volatile lost = ::operator new(1000);
    void* volatile lostHolder = ::operator new(24);
    void* volatile heldByLost = ::operator new(8);
    // A pointer inside a block counts only if that block is itself kept, so this link must not
    // save heldByLost.
    static_cast<void* volatile*>(lostHolder)[0] = heldByLost;

    // A module that is unloaded leaves behind what it asked for.
    void* module = dlopen(ALLOCATING_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, module) << dlerror();
    auto allocate = reinterpret_cast<void* (*)(std::size_t)>(dlsym(module, "allocateInModule"));
    ASSERT_NE(nullptr, allocate);
    // The call to operator new comes from the module's code, which is how the heap can tell whose
    // block this is.
    void* volatile leftByModule = allocate(16);
    void* volatile keptAfterTheModule = allocate(16);
    keptFromAModule = keptAfterTheModule;
    // The module must be gone before the fates are asked for; while it is loaded, its unheld block
    // would not count as left by unloaded code.
    ASSERT_EQ(0, dlclose(module));

    using YarrimDebugHeap::Fate;
    struct Case
    {
        const char* name;
        void* block;
        Fate fate;
    };
    // This table holds the address of every block too, but it lies on the stack, so it does not
    // make the lost ones look kept.
    const Case cases[] = {
        {"held by static storage", keptDirectly, Fate::Kept},
        {"held by a kept block", keptThroughAnother, Fate::Kept},
        {"held by a pointer into its middle", middle, Fate::Kept},
        {"held by a stack frame only", lost, Fate::Lost},
        {"a lost block holding another", lostHolder, Fate::Lost},
        {"held by a lost block only", heldByLost, Fate::Lost},
        {"made by an unloaded module and held by nothing", leftByModule, Fate::LeftByUnloadedCode},
        {"made by an unloaded module and held by static storage", keptAfterTheModule, Fate::Kept},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fate, YarrimDebugHeap::fateForTesting(c.block)) << c.name;

    // The list needs one element type throughout, hence the cast of middle to void*.
    for (void* block : {heldByLost, lostHolder, lost, static_cast<void*>(middle), keptThroughAnother, keptDirectly,
                        leftByModule, keptAfterTheModule})
        ::operator delete(block);
    // A stale address left in static storage could make a later block at the same place look kept.
    keptDirectly = nullptr;
    keptByItsMiddle = nullptr;
    keptFromAModule = nullptr;
}

TEST(DebugHeap, FlagsReturnThePreviousValue)
{
    // Passing _CRTDBG_REPORT_FLAG only asks: the next call still gets the original value back as
    // the previous one.
    int original = _CrtSetDbgFlag(_CRTDBG_REPORT_FLAG);
    EXPECT_EQ(original, _CrtSetDbgFlag(_CRTDBG_ALLOC_MEM_DF));
    EXPECT_EQ(_CRTDBG_ALLOC_MEM_DF, _CrtSetDbgFlag(_CRTDBG_REPORT_FLAG));
    // The flags belong to the whole process and decide what is printed at exit, so later tests
    // need the original ones.
    _CrtSetDbgFlag(original);
}

// Each fault is met in a child process, since the heap stays damaged after
// it; the child's exit code is minus what _heapchk says afterwards. The
// fault's line comes first (damaged links also refuse the delete of the
// block beside them).
TEST(DebugHeapDeathTest, ADeleteMeetingDamageIsRefusedOrReportedAndTheHeapIsNoLongerFine)
{
    struct Case
    {
        const char* name;
        void (*fault)();
        const char* line;
    };
    // Direct calls of operator new and delete, through a pointer the
    // compiler cannot follow: a new-expression's block may be elided.
    const Case cases[] = {
        {"an overrun into the back guard",
         []
         {
             unsigned char* volatile block = static_cast<unsigned char*>(::operator new[](8));
             block[8] = 0;
             ::operator delete[](block);
         },
         "block of 8 bytes at 0x[0-9a-f]+ deleted with its guard bytes damaged"},
        {"an underrun into the front guard",
         []
         {
             unsigned char* volatile block = static_cast<unsigned char*>(::operator new[](8));
             block[-3] = 0;
             ::operator delete[](block);
         },
         "block of 8 bytes at 0x[0-9a-f]+ deleted with its guard bytes damaged"},
        {"a block deleted twice",
         []
         {
             void* volatile block = ::operator new(16);
             ::operator delete(block);
             ::operator delete(block);
         },
         "delete of 0x[0-9a-f]+ refused, it is no live block"},
        {"memory that never came from operator new",
         []
         {
             static unsigned char notOurs[64];
             // The pointer lies 48 bytes into the array, so the bytes just before it, where a real
             // block would have its header, belong to the array as well.
             void* volatile inside = notOurs + 48;
             ::operator delete(inside);
         },
         "delete of 0x[0-9a-f]+ refused, it is no live block"},
        {"a block whose links were overwritten",
         []
         {
             void* volatile block = ::operator new(8);
             // The header lies directly before the user bytes, so one step back in whole headers
             // reaches it.
             YarrimDebugHeap::BlockHeader* header = static_cast<YarrimDebugHeap::BlockHeader*>(block) - 1;
             // Pointing the block at itself cuts it off from its successor but leaves the guard
             // bytes alone, so the refusal has to come from the links.
             header->next = header;
             ::operator delete(block);
         },
         "delete of 0x[0-9a-f]+ refused, its block's links are damaged"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The blocks before and after the fault show that allocation still works. _Exit skips exit
        // handlers, so no report at exit joins the output, and the minus sign turns the negative
        // _heapchk result into a valid exit code.
        EXPECT_EXIT(
            {
                void* volatile before = ::operator new(4);
                c.fault();
                // The heap goes on working around the damage.
                void* volatile after = ::operator new(4);
                ::operator delete(after);
                ::operator delete(before);
                std::_Exit(-_heapchk());
            },
            testing::ExitedWithCode(-_HEAPBADNODE), std::string("^Debug heap: ") + c.line + "\n");
    }
}

// The summary, then the lost blocks by the module that asked for them; the
// test program's own (the test framework's among them) vary.
TEST(DebugHeapDeathTest, LeakCheckSummarisesBlocksLeftAtExitAndNamesWhoseTheLostAre)
{
    // The module stays loaded, so it can be named. Its 24-byte block is held by static storage and
    // counts as kept, which leaves 4000 + 1000 = 5000 bytes in 2 lost blocks. The process must end
    // through std::exit, since _Exit would skip the work done at exit. The repeated group in the
    // pattern lets any number of other modules be listed first.
    EXPECT_EXIT(
        {
            _CrtSetDbgFlag(_CRTDBG_ALLOC_MEM_DF | _CRTDBG_LEAK_CHECK_DF);
            void* module = dlopen(ALLOCATING_MODULE, RTLD_NOW | RTLD_LOCAL);
            auto allocate = reinterpret_cast<void* (*)(std::size_t)>(dlsym(module, "allocateInModule"));
            keptDirectly = allocate(24);
            allocate(4000);
            allocate(1000);
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "^Debug heap: [0-9]+ blocks \\([0-9]+ bytes\\) still allocated at exit: [0-9]+ blocks \\([0-9]+ bytes\\) "
        "kept for the process's life, [0-9]+ blocks \\([0-9]+ bytes\\) lost\n"
        "(Debug heap: [0-9]+ blocks \\([0-9]+ bytes\\) lost, asked for by [^\n]+\n)*"
        "Debug heap: 2 blocks \\(5000 bytes\\) lost, asked for by libAllocatingModule.so\n");
}

// Without the leak check at the end, the process ends without a word.
TEST(DebugHeapDeathTest, NoLeakReportWithoutTheFlagAtExit)
{
    struct Case
    {
        const char* name;
        // Set first and then replaced, to show that the flags in force at exit decide, not the
        // earlier ones.
        int firstFlags;
    };
    const Case cases[] = {
        {"leak check switched off again", _CRTDBG_ALLOC_MEM_DF | _CRTDBG_LEAK_CHECK_DF},
        {"leak check never asked for", _CRTDBG_ALLOC_MEM_DF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The int is left allocated on purpose, so there is something to report; the pattern ^$
        // accepts only empty error output.
        EXPECT_EXIT(
            {
                _CrtSetDbgFlag(c.firstFlags);
                _CrtSetDbgFlag(_CRTDBG_ALLOC_MEM_DF);
                new int(42);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "^$");
    }
}

}   // namespace
