/*
 * Checks a linked list that stores pointers to objects it does not own. Its link items come from a
 * pool limited to 128 blocks, and an add that finds the pool full prints a message and changes
 * nothing. Tests build a list from the addresses of a small array, apply an operation and compare
 * the resulting addresses, so equal values at different places are not confused. The helper that
 * reads a list back also walks it by index and checks both ends, which tests the links in both
 * directions after each change.
 */
#include "foundation/List.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimCollections::IList;
using YarrimCollections::List;

namespace
{

// Returning true tells traverse to go on, so every element is collected.
bool collect(void* context, int* element)
{
    static_cast<std::vector<int*>*>(context)->push_back(element);
    return true;
}

// The elements walking forward; also checks that positional access, which
// walks back from the last item for the upper half, sees the same chain.
std::vector<int*> elementsOf(List<int>& list)
{
    std::vector<int*> forward;
    list.traverse(&forward, collect);
    EXPECT_EQ(static_cast<int>(forward.size()), list.count());
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.getAt(i), forward[i]) << "index " << i;
    // On an empty list both ends must be null; front and back must not be called on an empty
    // vector.
    EXPECT_EQ(list.first(), forward.empty() ? nullptr : forward.front());
    EXPECT_EQ(list.last(), forward.empty() ? nullptr : forward.back());
    return forward;
}

// The addresses of values[i] for the given indices, in order.
std::vector<int*> pointersInto(int* values, const std::vector<int>& indices)
{
    std::vector<int*> result;
    for (int i : indices)
        result.push_back(&values[i]);
    return result;
}

class ListTest : public testing::Test
{
protected:
    // Builds a list of the values' objects in the given order.
    void build(List<int>& list, std::initializer_list<int> indices)
    {
        for (int i : indices)
            list.append(&v[i]);
    }
    std::vector<int*> ptrs(const std::vector<int>& indices) { return pointersInto(v, indices); }

    // Each value equals its index, so the index lists in the tests can be read as the contents of
    // the list.
    int v[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    List<int> list;
};

// Removing from an empty list gives -2, while -1 means that the list has elements but not this
// one. contains has no such distinction and gives -1 here too.
TEST_F(ListTest, EmptyListAnswersNullAndMinusTwo)
{
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
    EXPECT_EQ(list.getAt(0), nullptr);
    EXPECT_EQ(list.getAt(-1), nullptr);
    EXPECT_EQ(list.removeFirst(), nullptr);
    EXPECT_EQ(list.removeLast(), nullptr);
    EXPECT_EQ(list.removeAt(0), nullptr);
    EXPECT_EQ(list.remove(&v[0]), -2);
    EXPECT_EQ(list.contains(&v[0]), -1);
    EXPECT_EQ(list.count(), 0);

    bool called = false;
    EXPECT_TRUE(list.traverse(&called,
                              [](void* c, int*)
                              {
                                  *static_cast<bool*>(c) = true;
                                  // If this were called even once, traverse would return false.
                                  // With no element to visit it returns true.
                                  return false;
                              }));
    EXPECT_FALSE(called);
}

// Odd and even sizes put the middle in different places, where the walk changes from one end to
// the other. An index equal to the size is already past the end and gives null.
TEST_F(ListTest, PositionalAccessReachesEveryIndexFromEitherEnd)
{
    for (int size : {1, 2, 5, 6, 9})
    {
        List<int> l;
        for (int i = 0; i < size; ++i)
            l.append(&v[i]);
        for (int i = 0; i < size; ++i)
            EXPECT_EQ(l.getAt(i), &v[i]) << "size " << size << " index " << i;
        EXPECT_EQ(l.getAt(size), nullptr);
        // A negative index selects the first item.
        EXPECT_EQ(l.getAt(-3), &v[0]);
    }
}

// Index 3 equals the count and adds at the end, index 4 is past it and adds nothing, and a
// negative index adds at the front.
TEST_F(ListTest, InsertByIndex)
{
    struct Case
    {
        int index;
        std::vector<int> order;
    } cases[] = {
        {0, {9, 0, 1, 2}}, {1, {0, 9, 1, 2}}, {2, {0, 1, 9, 2}}, {3, {0, 1, 2, 9}}, {4, {0, 1, 2}}, {-1, {9, 0, 1, 2}},
    };
    for (const Case& c : cases)
    {
        List<int> l;
        build(l, {0, 1, 2});
        l.insert(&v[9], c.index);
        EXPECT_EQ(elementsOf(l), ptrs(c.order)) << "index " << c.index;
    }
}

TEST_F(ListTest, InsertWithNegativeIndexOnEmptyListPrepends)
{
    list.insert(&v[4], -1);
    EXPECT_EQ(elementsOf(list), ptrs({4}));
}

// Each index refers to the list as the earlier removals left it: 0 1 2 3 5, then 0 2 3 5, then 2 3
// 5 as -2 takes the first element. Index 3 is now past the end and gives null.
TEST_F(ListTest, RemoveOperationsKeepTheChainLinked)
{
    build(list, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(list.removeAt(4), &v[4]);
    EXPECT_EQ(list.removeAt(1), &v[1]);
    EXPECT_EQ(list.removeAt(-2), &v[0]);
    EXPECT_EQ(list.removeAt(3), nullptr);
    EXPECT_EQ(elementsOf(list), ptrs({2, 3, 5}));
    EXPECT_EQ(list.removeFirst(), &v[2]);
    EXPECT_EQ(list.removeLast(), &v[5]);
    EXPECT_EQ(elementsOf(list), ptrs({3}));
    // Removes the only element left, where the first and last links both have to become null.
    EXPECT_EQ(list.removeLast(), &v[3]);
    EXPECT_EQ(elementsOf(list), ptrs({}));
}

// Both calls search from the front and answer with an index. Removing 1 takes the occurrence at
// index 0 and leaves the one that was at index 2.
TEST_F(ListTest, DuplicatesAreFoundAndRemovedFirstOccurrenceFirst)
{
    build(list, {1, 2, 1, 3});
    EXPECT_EQ(list.contains(&v[1]), 0);
    EXPECT_EQ(list.contains(&v[3]), 3);
    EXPECT_EQ(list.contains(&v[7]), -1);
    EXPECT_EQ(list.remove(&v[1]), 0);
    EXPECT_EQ(elementsOf(list), ptrs({2, 1, 3}));
    EXPECT_EQ(list.remove(&v[7]), -1);
    EXPECT_EQ(list.count(), 3);
}

TEST_F(ListTest, MultipleAdds)
{
    // Each element is put in front of the one before it, so the array order ends up reversed.
    list.prependMultiple(v, 3);
    EXPECT_EQ(elementsOf(list), ptrs({2, 1, 0}));

    List<int> appended;
    appended.appendMultiple(v + 4, 2);
    EXPECT_EQ(elementsOf(appended), ptrs({4, 5}));

    // Here the array order is kept: the three elements go between 4 and 5 as 7 8 9.
    appended.insertMultiple(1, v + 7, 3);
    EXPECT_EQ(elementsOf(appended), ptrs({4, 7, 8, 9, 5}));

    // The list has 5 elements, so index 6 is past the end and nothing is added.
    appended.insertMultiple(6, v, 2);
    EXPECT_EQ(appended.count(), 5);
}

// Inserting each element at the front in turn would give 9 8 7, so the position has to move along
// with the elements.
TEST_F(ListTest, InsertMultipleWithNegativeIndexKeepsArrayOrderAtTheFront)
{
    build(list, {0});
    list.insertMultiple(-2, v + 7, 3);
    EXPECT_EQ(elementsOf(list), ptrs({7, 8, 9, 0}));
}

// The end index is not included, so 1 to 3 takes the elements 1 and 2. The range is added behind
// what the target already holds, and the source keeps its elements.
TEST_F(ListTest, ExtractToAppendsARange)
{
    struct Case
    {
        unsigned start;
        unsigned end;
        std::vector<int> extracted;
    } cases[] = {
        {1, 3, {1, 2}},          {0, 5, {0, 1, 2, 3, 4}}, {3, 1, {3, 4}},   // end before start runs to the list's end
        {0, 0, {0, 1, 2, 3, 4}}, {2, 99, {2, 3, 4}},      {7, 9, {4}},   // a start past the end selects the last item
    };
    for (const Case& c : cases)
    {
        List<int> source;
        build(source, {0, 1, 2, 3, 4});
        List<int> target;
        target.append(&v[9]);
        source.extractTo(c.start, c.end, &target);

        std::vector<int*> expected = ptrs({9});
        for (int* extracted : ptrs(c.extracted))
            expected.push_back(extracted);
        EXPECT_EQ(elementsOf(target), expected) << c.start << ".." << c.end;
        EXPECT_EQ(elementsOf(source), ptrs({0, 1, 2, 3, 4}));
    }
}

// Differs from extractTo when start and end are equal: 0 to 0 writes nothing here but copies the
// whole list there. For 3 to 1 the unsigned difference wraps to 4294967294, so only the end of the
// list stops the copy.
TEST_F(ListTest, ExtractToArrayWritesOnlyTheRange)
{
    build(list, {0, 1, 2, 3, 4});
    int sentinel = -1;
    struct Case
    {
        unsigned start;
        unsigned end;
        std::vector<int> written;
    } cases[] = {
        {1, 3, {1, 2}},
        {0, 0, {}},
        {3, 1, {3, 4}},   // the unsigned difference is huge: up to the end
        {4, 9, {4}},
    };
    for (const Case& c : cases)
    {
        // Larger than any range, and filled with a marker so that a write past the range shows.
        int* array[8];
        for (int*& slot : array)
            slot = &sentinel;
        list.extractToArray(c.start, c.end, array);
        size_t i = 0;
        for (; i < c.written.size(); ++i)
            EXPECT_EQ(array[i], &v[c.written[i]]) << c.start << ".." << c.end;
        for (; i < 8; ++i)
            EXPECT_EQ(array[i], &sentinel) << c.start << ".." << c.end << " slot " << i;
    }
    // A null array is ignored and the list stays as it is.
    list.extractToArray(0, 3, nullptr);
    EXPECT_EQ(list.count(), 5);
}

TEST_F(ListTest, ExtractionsFromAnEmptyListDoNothing)
{
    List<int> target;
    list.extractTo(0, 3, &target);
    int* array[2] = {nullptr, nullptr};
    list.extractToArray(0, 2, array);
    EXPECT_EQ(target.count(), 0);
    EXPECT_EQ(array[0], nullptr);
}

// The list grows while it is read, so the walk has to stop at the element that was last when it
// began. Otherwise each new element would be followed by another.
TEST_F(ListTest, AppendingOrExtractingIntoItselfEnds)
{
    build(list, {0, 1});
    list.appendTo(&list);
    EXPECT_EQ(elementsOf(list), ptrs({0, 1, 0, 1}));
    // An end of 0 runs to the end of the list, so the elements at index 2 and 3, which are 0 and
    // 1, are added once more.
    list.extractTo(2, 0, &list);
    EXPECT_EQ(elementsOf(list), ptrs({0, 1, 0, 1, 0, 1}));
}

TEST_F(ListTest, ArraysAndReplacement)
{
    build(list, {0, 1, 2, 1});
    int** array = list.createArray();
    EXPECT_EQ(std::vector<int*>(array, array + 4), ptrs({0, 1, 2, 1}));
    // The array belongs to the caller; the elements it points to do not.
    delete[] array;

    // Only the first match is replaced, so the 1 at index 3 stays until replaceAt changes it. The
    // element 7 is not in the list and index 4 is past its end, so those two calls change nothing.
    list.replace(&v[1], &v[8]);
    list.replace(&v[7], &v[9]);
    list.replaceAt(3, &v[5]);
    list.replaceAt(4, &v[6]);
    EXPECT_EQ(elementsOf(list), ptrs({0, 8, 2, 5}));
}

// Tells sort that a belongs after b. It must be false for equal values, or they would be swapped
// and lose their order.
bool greater(int* a, int* b)
{
    return *a > *b;
}

// Indices 1 3 0 4 stand for the values 1 1 3 0, and the sorted result 4 1 3 0 for 0 1 1 3. Index 1
// stays ahead of index 3 although both hold the value 1.
TEST(ListSort, BubbleSortIsAscendingAndStable)
{
    // Equal values are told apart by their addresses.
    int values[] = {3, 1, 2, 1, 0};
    struct Case
    {
        std::vector<int> input;
        std::vector<int> sorted;
    } cases[] = {
        {{0, 1, 2}, {1, 2, 0}},
        {{1, 3, 0, 4}, {4, 1, 3, 0}},
        {{}, {}},
        {{2}, {2}},
    };
    for (const Case& c : cases)
    {
        List<int> l;
        for (int* value : pointersInto(values, c.input))
            l.append(value);
        l.sort(greater);
        EXPECT_EQ(elementsOf(l), pointersInto(values, c.sorted));
    }
}

// The offset counts places from the element's current position: 0 moved by 3 passes three elements
// and ends up last. An element that is not in the list, here 9, changes nothing.
TEST_F(ListTest, MoveByOffset)
{
    struct Case
    {
        int element;
        int offset;
        std::vector<int> order;
    } cases[] = {
        {1, 1, {0, 2, 1, 3}},
        {1, -1, {1, 0, 2, 3}},
        {1, 0, {0, 1, 2, 3}},
        {0, 3, {1, 2, 3, 0}},
        {3, -3, {3, 0, 1, 2}},
        // Offsets past either end stop at that end.
        {1, 10, {0, 2, 3, 1}},
        {2, -10, {2, 0, 1, 3}},
        {3, 1, {0, 1, 2, 3}},
        {0, -1, {0, 1, 2, 3}},
        {9, 1, {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        List<int> l;
        build(l, {0, 1, 2, 3});
        l.move(&v[c.element], c.offset);
        EXPECT_EQ(elementsOf(l), ptrs(c.order)) << "move " << c.element << " by " << c.offset;
    }
}

// The element is first and last at once, so a move in either direction has to leave both ends
// alone.
TEST_F(ListTest, MoveInASingleElementList)
{
    build(list, {5});
    list.move(&v[5], 2);
    list.move(&v[5], -2);
    EXPECT_EQ(elementsOf(list), ptrs({5}));
}

TEST_F(ListTest, TraverseStopsAtTheFirstFalse)
{
    build(list, {0, 1, 2, 3});
    std::vector<int*> seen;
    bool result = list.traverse(&seen,
                                [](void* c, int* e)
                                {
                                    static_cast<std::vector<int*>*>(c)->push_back(e);
                                    // The element that ends the walk has been visited too, which
                                    // is why 1 appears in the seen list.
                                    return *e != 1;
                                });
    EXPECT_FALSE(result);
    EXPECT_EQ(seen, ptrs({0, 1}));
}

// The walk must know its next item before it calls back. If it read the link of the removed item
// afterwards, it would follow that item to its new place at the end and miss 2 and 3.
TEST_F(ListTest, CallbackMayRemoveItsOwnElement)
{
    build(list, {0, 1, 2, 3});
    struct Context
    {
        List<int>* list;
        int* added;
        std::vector<int*> seen;
    } context{&list, &v[9], {}};
    // Removing 1 and appending at once hands 1's link item straight out again.
    EXPECT_TRUE(list.traverse(&context,
                              [](void* c, int* e)
                              {
                                  Context* ctx = static_cast<Context*>(c);
                                  ctx->seen.push_back(e);
                                  if (*e == 1)
                                  {
                                      ctx->list->remove(e);
                                      ctx->list->append(ctx->added);
                                  }
                                  return true;
                              }));
    // An element added during the walk is still visited, so a callback that added one on every
    // call would keep the walk going.
    EXPECT_EQ(context.seen, ptrs({0, 1, 2, 3, 9}));
    EXPECT_EQ(elementsOf(list), ptrs({0, 2, 3, 9}));
}

TEST_F(ListTest, ClearAndReuse)
{
    build(list, {0, 1, 2});
    list.clear();
    EXPECT_EQ(elementsOf(list), ptrs({}));
    build(list, {3, 4});
    EXPECT_EQ(elementsOf(list), ptrs({3, 4}));
}

// A copy gets its own links to the same objects, so clearing or shortening one list leaves the
// other as it was.
TEST_F(ListTest, CopiesAreIndependent)
{
    build(list, {0, 1, 2});
    List<int> copy(list);
    EXPECT_EQ(elementsOf(copy), ptrs({0, 1, 2}));
    copy.clear();
    EXPECT_EQ(elementsOf(list), ptrs({0, 1, 2}));

    List<int> assigned;
    build(assigned, {7});
    // Assignment replaces what the target held: the 7 is gone afterwards.
    assigned = list;
    list.removeFirst();
    EXPECT_EQ(elementsOf(assigned), ptrs({0, 1, 2}));
    EXPECT_EQ(elementsOf(list), ptrs({1, 2}));

    List<int>& same = assigned;
    // Assigning a list to itself must not empty it before reading it.
    assigned = same;
    EXPECT_EQ(elementsOf(assigned), ptrs({0, 1, 2}));
}

// Blocks of 1 limit the source to 128 items. The copy takes over that limit as well as the
// elements, so its next append is refused.
TEST_F(ListTest, CopyTakesTheSourcePoolSizes)
{
    List<int> small;
    small.setup(1, 1.0f);   // 128 items at most
    for (int i = 0; i < 128; ++i)
        small.append(&v[i % 10]);
    List<int> copy(small);
    EXPECT_EQ(copy.count(), 128);
    CaptureStdout();
    copy.append(&v[0]);
    EXPECT_EQ(GetCapturedStdout(), "Container is Full!\n");
    EXPECT_EQ(copy.count(), 128);
}

// Each add has to get its link item before it changes any link, otherwise a refused one would
// leave a broken chain. The list is filled with one element so that any of the others would stand
// out.
TEST_F(ListTest, FullPoolLeavesTheListUnchanged)
{
    list.setup(1, 1.0f);
    for (int i = 0; i < 128; ++i)
        list.append(&v[1]);
    CaptureStdout();
    list.append(&v[2]);
    list.prepend(&v[3]);
    list.insert(&v[4], 5);
    std::string output = GetCapturedStdout();
    EXPECT_EQ(output, "Container is Full!\nContainer is Full!\nContainer is Full!\n");
    EXPECT_EQ(list.count(), 128);
    EXPECT_EQ(list.contains(&v[2]), -1);
    EXPECT_EQ(list.contains(&v[3]), -1);
    EXPECT_EQ(list.contains(&v[4]), -1);
    EXPECT_EQ(list.first(), &v[1]);
    EXPECT_EQ(list.last(), &v[1]);
}

// The constructor has already set the pool up, so this call overrides the defaults, prints one
// line and discards the elements.
TEST_F(ListTest, SetupEmptiesTheListAndOverridesItsPoolOnce)
{
    EXPECT_TRUE(list.isSetup());
    build(list, {0, 1});
    CaptureStdout();
    list.setup(5, 1.0f);
    EXPECT_EQ(GetCapturedStdout(), "Overriding container defaults\n");
    EXPECT_EQ(elementsOf(list), ptrs({}));
}

// Calls made through the interface pointer must reach the same list: 0 is appended, 1 goes in
// front of it, and appendTo copies 1 0 to the other list.
TEST_F(ListTest, WorksThroughItsInterface)
{
    IList<int>* through = &list;
    through->append(&v[0]);
    through->prepend(&v[1]);
    List<int> other;
    through->appendTo(&other);
    EXPECT_EQ(elementsOf(other), ptrs({1, 0}));
}

}   // namespace
