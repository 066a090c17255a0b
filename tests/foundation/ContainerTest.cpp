/*
 * Checks a container that owns its objects: append, prepend and insert take one from a pool and
 * return it, and the remove calls give it back for reuse. A separate list keeps the order, so
 * sorting and moving change positions but not addresses. The pool grows block by block up to 128
 * blocks, and a full pool answers with null and a message. Several tests fill the pool to its last
 * slot after an operation to show that no slot was lost.
 */
#include "foundation/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimCollections::Container;
using YarrimCollections::IContainer;
using YarrimCollections::IList;

namespace
{

// Counts the objects that exist, which makes the pool's blocks visible: the number rises by whole
// blocks and not with each append.
struct Resource
{
    Resource() { ++alive; }
    ~Resource() { --alive; }
    int id = 0;
    static int alive;
};
int Resource::alive = 0;

// Returns the addresses in list order, so a comparison shows both the order and that the objects
// are the same ones.
std::vector<Resource*> orderOf(IContainer<Resource>& container)
{
    std::vector<Resource*> order;
    container.traverse(&order,
                       [](void* c, Resource* r)
                       {
                           static_cast<std::vector<Resource*>*>(c)->push_back(r);
                           return true;
                       });
    return order;
}

TEST(Container, IsSetUpByItsConstructorWithoutMessages)
{
    CaptureStdout();
    Container<Resource> container;
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_TRUE(container.isSetup());
    EXPECT_EQ(container.count(), 0);
}

// The first argument is the number of objects in a block, so 128 blocks of 2 hold 256. One message
// comes from the object pool and one from the order list, as both are given new sizes.
TEST(Container, SetupOverridesPoolAndOrderAndEmptiesIt)
{
    Container<Resource> container;
    container.append();
    container.append();
    CaptureStdout();
    container.setup(2, 1.0f);
    EXPECT_EQ(GetCapturedStdout(), "Overriding container defaults\nOverriding container defaults\n");
    EXPECT_EQ(container.count(), 0);

    // 128 blocks of 2.
    for (int i = 0; i < 256; ++i)
        ASSERT_NE(container.append(), nullptr) << i;
    CaptureStdout();
    EXPECT_EQ(container.append(), nullptr);
    EXPECT_EQ(GetCapturedStdout(), "Container is Full!\n");
    EXPECT_EQ(container.count(), 256);
}

// By default a block has 10 objects, and 128 such blocks make 1280.
TEST(Container, DefaultPoolHolds1280Objects)
{
    Container<int> container;
    for (int i = 0; i < 1280; ++i)
        ASSERT_NE(container.append(), nullptr) << i;
    CaptureStdout();
    EXPECT_EQ(container.prepend(), nullptr);
    EXPECT_EQ(container.append(), nullptr);
    EXPECT_EQ(GetCapturedStdout(), "Container is Full!\nContainer is Full!\n");
    EXPECT_EQ(container.count(), 1280);
}

TEST(Container, RemovedObjectIsHandedOutAgainUnchangedAtTheEnd)
{
    Container<Resource> container;
    Resource* a = container.append();
    Resource* b = container.append();
    Resource* c = container.append();
    b->id = 22;

    // The result is the index at which the object was found.
    EXPECT_EQ(container.remove(b), 1);
    Resource* again = container.append();
    EXPECT_EQ(again, b);
    // A reused object is neither constructed again nor reset, so callers have to set every field
    // they rely on.
    EXPECT_EQ(again->id, 22);
    EXPECT_EQ(orderOf(container), (std::vector<Resource*>{a, c, b}));
}

// The order grows as a, then b a, then b c a, then b c a d. An index equal to the count, here 3,
// adds at the end.
TEST(Container, AddsAtEitherEndAndByIndex)
{
    Container<Resource> container;
    Resource* a = container.append();
    Resource* b = container.prepend();
    Resource* c = container.insert(1);
    Resource* d = container.insert(3);
    EXPECT_EQ(orderOf(container), (std::vector<Resource*>{b, c, a, d}));
    EXPECT_EQ(container.first(), b);
    EXPECT_EQ(container.last(), d);
    EXPECT_EQ(container.getAt(2), a);
    EXPECT_EQ(container.contains(c), 1);
}

// The order refuses index 5, and the object must not stay taken because of that. One object is in
// use, so exactly 127 more have to fit; a lost slot would make the last append fail.
TEST(Container, InsertPastTheEndTakesNoObject)
{
    Container<Resource> container;
    container.setup(1, 1.0f);
    container.append();
    EXPECT_EQ(container.insert(5), nullptr);
    EXPECT_EQ(container.count(), 1);
    // Every slot of the 128-object pool is still free for the order.
    for (int i = 1; i < 128; ++i)
        ASSERT_NE(container.append(), nullptr) << i;
    EXPECT_EQ(container.count(), 128);
}

// With nothing to remove, each of the three calls passes on a null element and prints the same two
// lines.
TEST(Container, RemovingFromAnEmptyContainerOnlyReports)
{
    Container<Resource> container;
    const std::string nullLines = "pElement==NULL\ncannot delete pElement -> not found\n";
    CaptureStdout();
    container.removeFirst();
    container.removeLast();
    container.removeAt(0);
    EXPECT_EQ(GetCapturedStdout(), nullLines + nullLines + nullLines);
    EXPECT_EQ(container.count(), 0);
}

TEST(Container, RemovingAForeignObjectReportsAndKeepsTheRest)
{
    Container<Resource> container;
    Resource* kept = container.append();
    Resource foreign;
    CaptureStdout();
    // The result -1 stands for not found, in contrast to the index given for an object of the
    // container.
    EXPECT_EQ(container.remove(&foreign), -1);
    EXPECT_EQ(GetCapturedStdout(), "cannot delete pElement -> not found\n");
    EXPECT_EQ(orderOf(container), std::vector<Resource*>{kept});
}

// From objects 0 to 4 the first and last go, leaving 1 2 3; index 1 is then object 2, so 1 and 3
// remain. With 2 of 128 slots in use, 126 further appends must succeed.
TEST(Container, RemoveEndsAndIndexGiveObjectsBack)
{
    Container<Resource> container;
    container.setup(1, 1.0f);
    std::vector<Resource*> added;
    for (int i = 0; i < 5; ++i)
        added.push_back(container.append());
    CaptureStdout();
    container.removeFirst();
    container.removeLast();
    container.removeAt(1);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(orderOf(container), (std::vector<Resource*>{added[1], added[3]}));
    for (int i = 2; i < 128; ++i)
        ASSERT_NE(container.append(), nullptr) << i;
}

TEST(Container, ClearKeepsFirstBlockObjectsAndDestructionFreesAll)
{
    const int aliveAtStart = Resource::alive;
    {
        Container<Resource> container;
        // The first block of 10 is constructed along with the container, before any append.
        EXPECT_EQ(Resource::alive, aliveAtStart + 10);
        for (int i = 0; i < 25; ++i)
            container.append();
        // 25 objects need three blocks of 10, so 30 exist although 5 of them are not in use.
        EXPECT_EQ(Resource::alive, aliveAtStart + 30);
        container.clear();
        // Clearing destroys the two later blocks and keeps the first one for the next appends.
        EXPECT_EQ(Resource::alive, aliveAtStart + 10);
        EXPECT_EQ(container.count(), 0);
        for (int i = 0; i < 15; ++i)
            container.append();
    }
    EXPECT_EQ(Resource::alive, aliveAtStart);
}

TEST(Container, OrderCanBeSortedAndMovedWithoutMovingObjects)
{
    Container<Resource> container;
    Resource* first = container.append();
    first->id = 3;
    Resource* second = container.append();
    second->id = 1;
    Resource* third = container.append();
    third->id = 2;
    // The function answers whether a belongs after b, so "greater" sorts in ascending order: ids
    // 1, 2, 3.
    container.sort([](Resource* a, Resource* b) { return a->id > b->id; });
    EXPECT_EQ(orderOf(container), (std::vector<Resource*>{second, third, first}));
    EXPECT_EQ(second->id, 1);
    // The second argument is an offset from the current position, not a target index: from 0 by 2
    // gives the end.
    container.move(second, 2);
    EXPECT_EQ(orderOf(container), (std::vector<Resource*>{third, first, second}));

    // This is the container's own order list, so it already shows the sort and the move.
    IList<Resource>* order = container.getList();
    EXPECT_EQ(order->count(), 3);
    EXPECT_EQ(order->first(), third);
}

// The object with id 0 returns true and the one with id 1 returns false, so two visits are made
// and traverse passes the false on.
TEST(Container, TraverseStopsAtTheFirstFalse)
{
    Container<Resource> container;
    for (int i = 0; i < 4; ++i)
        container.append()->id = i;
    int visits = 0;
    EXPECT_FALSE(container.traverse(&visits,
                                    [](void* c, Resource* r)
                                    {
                                        ++*static_cast<int*>(c);
                                        return r->id < 1;
                                    }));
    EXPECT_EQ(visits, 2);
}

TEST(Container, CannotBeCopied)
{
    // A copy would share the pool and destroy its objects twice.
    EXPECT_FALSE(std::is_copy_constructible<Container<int>>::value);
    EXPECT_FALSE(std::is_copy_assignable<Container<int>>::value);
}

}   // namespace
