#include "foundation/Storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimCollections::Storage;

namespace
{

// Counts constructions and destructions to show when blocks make and free objects.
struct Tracked
{
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
    int value = 0;
    static int alive;
};
int Tracked::alive = 0;

// Hands out elements until the pool refuses; returns them in order.
template <class T>
std::vector<T*> fill(Storage<T>& pool)
{
    std::vector<T*> elements;
    while (T* element = pool.newElement())
        elements.push_back(element);
    return elements;
}

struct CapacityCase
{
    int initialBlockSize;
    float growth;
    int capacity;
    std::vector<int> blockSizes;
};

void PrintTo(const CapacityCase& c, std::ostream* os)
{
    *os << "setup(" << c.initialBlockSize << ", " << c.growth << ")";
}

class StorageCapacity : public testing::TestWithParam<CapacityCase>
{
};

TEST_P(StorageCapacity, FillsItsBlocksThenRefusesWithOneLine)
{
    const CapacityCase& c = GetParam();
    Storage<int> pool;
    pool.setup(c.initialBlockSize, c.growth);

    CaptureStdout();
    std::vector<int*> elements = fill(pool);
    std::string output = GetCapturedStdout();

    EXPECT_EQ(static_cast<int>(elements.size()), c.capacity);
    EXPECT_EQ(output, "Container is Full!\n");
    EXPECT_EQ(pool.getElementCount(), c.capacity);
    for (size_t b = 0; b < c.blockSizes.size(); ++b)
        EXPECT_EQ(pool.getBlockCapacity(static_cast<int>(b)), c.blockSizes[b]) << "block " << b;
}

INSTANTIATE_TEST_SUITE_P(Growths, StorageCapacity,
                         testing::Values(CapacityCase{10, 1.0f, 1280, {10, 10, 10}},
                                         CapacityCase{10, 0.5f, 21, {10, 5, 3, 2, 1, 0}},
                                         // No block is ever smaller than one slot.
                                         CapacityCase{0, 1.0f, 128, {1, 1}}, CapacityCase{-4, 1.0f, 128, {1, 1}},
                                         CapacityCase{3, 0.1f, 4, {3, 1, 0}},
                                         // The size never shrinks from 10 here: the block count is capped.
                                         CapacityCase{10, 0.99f, 1280, {10, 10}}),
                         [](const testing::TestParamInfo<CapacityCase>& info)
                         {
                             const int block = info.param.initialBlockSize;
                             return "Block" + (block < 0 ? "Minus" + std::to_string(-block) : std::to_string(block)) +
                                    "Growth" + std::to_string(std::lround(info.param.growth * 100));
                         });

}   // namespace

// Growth 2.0 is checked on its own: its 128 blocks would be far too large to fill.
TEST(Storage, BlocksGrowByTheFactor)
{
    Storage<char> pool;
    pool.setup(10, 2.0f);
    for (int i = 0; i < 10 + 20 + 40 + 1; ++i)
        ASSERT_NE(pool.newElement(), nullptr);
    EXPECT_EQ(pool.getBlockCount(), 4);
    EXPECT_EQ(pool.getBlockCapacity(0), 10);
    EXPECT_EQ(pool.getBlockCapacity(1), 20);
    EXPECT_EQ(pool.getBlockCapacity(2), 40);
    EXPECT_EQ(pool.getBlockCapacity(3), 80);
}

TEST(Storage, GivenBackSlotIsHandedOutAgainAsItWasLeft)
{
    Storage<Tracked> pool;
    pool.setup(10, 1.0f);
    std::vector<Tracked*> elements;
    for (int i = 0; i < 6; ++i)
        elements.push_back(pool.newElement());
    elements[3]->value = 42;
    const int aliveBefore = Tracked::alive;

    pool.deleteElement(elements[3]);
    Tracked* again = pool.newElement();

    EXPECT_EQ(again, elements[3]);
    EXPECT_EQ(again->value, 42);
    EXPECT_EQ(Tracked::alive, aliveBefore);
    EXPECT_EQ(pool.getElementCount(), 6);
}

TEST(Storage, SetupAgainOverridesOnceAndLeavesOneEmptyBlock)
{
    Storage<int> pool;
    pool.setup(10, 1.0f);
    for (int i = 0; i < 25; ++i)
        pool.newElement();

    CaptureStdout();
    pool.setup(4, 1.0f);
    EXPECT_EQ(GetCapturedStdout(), "Overriding container defaults\n");
    EXPECT_EQ(pool.getElementCount(), 0);
    EXPECT_EQ(pool.getBlockCount(), 1);
    EXPECT_EQ(pool.getBlockCapacity(0), 4);
}

TEST(Storage, FirstSetupPrintsNothing)
{
    Storage<int> pool;
    CaptureStdout();
    pool.setup(10, 1.0f);
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST(Storage, ClearKeepsBlockZeroObjectsAndFreesTheRest)
{
    const int aliveAtStart = Tracked::alive;
    {
        Storage<Tracked> pool;
        pool.setup(10, 1.0f);
        EXPECT_EQ(Tracked::alive, aliveAtStart + 10);
        std::vector<Tracked*> elements;
        for (int i = 0; i < 25; ++i)
            elements.push_back(pool.newElement());
        elements[0]->value = 7;
        EXPECT_EQ(Tracked::alive, aliveAtStart + 30);

        pool.clear();
        EXPECT_EQ(Tracked::alive, aliveAtStart + 10);
        EXPECT_EQ(pool.getElementCount(), 0);
        EXPECT_EQ(pool.getBlockCount(), 1);

        Tracked* first = pool.newElement();
        EXPECT_EQ(first, elements[0]);
        EXPECT_EQ(first->value, 7);
        for (int i = 1; i < 10; ++i)
            pool.newElement();
        EXPECT_EQ(pool.getBlockCount(), 1);
        pool.newElement();
        EXPECT_EQ(pool.getBlockCount(), 2);
    }
    EXPECT_EQ(Tracked::alive, aliveAtStart);
}

TEST(Storage, DeletingUnknownPointersChangesNothing)
{
    Storage<int> pool;
    pool.setup(10, 1.0f);
    int* kept = pool.newElement();
    int* given = pool.newElement();
    pool.deleteElement(given);
    int foreign = 0;

    struct Case
    {
        int* pointer;
        const char* output;
    } cases[] = {
        {given, "cannot delete pElement -> not found\n"},
        {&foreign, "cannot delete pElement -> not found\n"},
        {nullptr, "pElement==NULL\ncannot delete pElement -> not found\n"},
    };
    for (const Case& c : cases)
    {
        CaptureStdout();
        pool.deleteElement(c.pointer);
        EXPECT_EQ(GetCapturedStdout(), c.output);
        EXPECT_EQ(pool.getElementCount(), 1);
    }
    EXPECT_EQ(pool.newElement(), given);
    EXPECT_NE(kept, given);
}

TEST(Storage, PoolWithoutSetupRefusesAndSurvivesClearing)
{
    Storage<int> pool;
    CaptureStdout();
    EXPECT_EQ(pool.newElement(), nullptr);
    pool.deleteElement(nullptr);
    pool.clear();
    pool.tearDown();
    EXPECT_EQ(GetCapturedStdout(), "StorageContainer not setup\npElement==NULL\ncannot delete pElement -> not found\n");
    EXPECT_FALSE(pool.isSetup());
}

TEST(Storage, TornDownPoolStaysSafeAndStartsOverAtTheInitialSize)
{
    const int aliveAtStart = Tracked::alive;
    {
        Storage<Tracked> pool;
        pool.setup(3, 1.0f);
        for (int i = 0; i < 7; ++i)
            pool.newElement();
        pool.tearDown();
        EXPECT_EQ(Tracked::alive, aliveAtStart);
        EXPECT_EQ(pool.getBlockCount(), 0);

        pool.clear();
        pool.tearDown();
        EXPECT_EQ(pool.getBlockCount(), 0);

        CaptureStdout();
        Tracked* element = pool.newElement();
        EXPECT_EQ(GetCapturedStdout(), "");
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(pool.getBlockCount(), 1);
        EXPECT_EQ(pool.getBlockCapacity(0), 3);
        EXPECT_EQ(pool.getElementCount(), 1);
        pool.deleteElement(element);
        EXPECT_EQ(pool.getElementCount(), 0);
    }
    EXPECT_EQ(Tracked::alive, aliveAtStart);
}

TEST(Storage, DestructionFreesEveryObject)
{
    const int aliveAtStart = Tracked::alive;
    {
        Storage<Tracked> pool;
        pool.setup(5, 1.5f);
        for (int i = 0; i < 40; ++i)
            pool.newElement();
        EXPECT_GT(Tracked::alive, aliveAtStart + 40);
    }
    EXPECT_EQ(Tracked::alive, aliveAtStart);
}

TEST(Storage, CannotBeCopied)
{
    // A copy would share the block table and free it twice.
    EXPECT_FALSE(std::is_copy_constructible<Storage<int>>::value);
    EXPECT_FALSE(std::is_copy_assignable<Storage<int>>::value);
}
