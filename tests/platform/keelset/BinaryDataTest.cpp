/*
 * Checks that a BinaryData holds a borrowed pointer and a separate size. The tests set both, pass
 * them on through the interface constructor, the copy constructor and assignment, and then look at
 * the caller's buffer again. The buffers are local arrays, so ownership stays with the test.
 */
#include "foundation/keel/BinaryData.h"

#include <gtest/gtest.h>

#include <memory>

using YarrimKeel::BinaryData;
using YarrimKeel::IBinaryData;

TEST(BinaryData, StartsEmptyAndReportsExactlyWhatWasSet)
{
    BinaryData data;
    EXPECT_EQ(nullptr, data.getContentAsChar());
    EXPECT_EQ(0ul, data.getContentSize());

    char bytes[] = "abc";
    data.setContent(bytes);
    // The size is not tied to the four bytes above. The value exceeds 2147483647, so a signed
    // 32-bit store would not give it back.
    data.setContentSize(4000000000ul);
    EXPECT_EQ(bytes, data.getContentAsChar());
    EXPECT_EQ(4000000000ul, data.getContentSize());
}

TEST(BinaryData, BuiltFromAnotherSharesItsContent)
{
    char bytes[] = "shared";
    std::unique_ptr<IBinaryData> original(new BinaryData());
    original->setContent(bytes);
    original->setContentSize(6);

    BinaryData fromInterface(original.get());
    BinaryData copied(fromInterface);
    BinaryData assigned;
    assigned = copied;

    for (BinaryData* data : {&fromInterface, &copied, &assigned})
    {
        EXPECT_EQ(bytes, data->getContentAsChar());
        EXPECT_EQ(6ul, data->getContentSize());
    }
    // Later changes of the source are not followed: only pointer and size were taken.
    original->setContentSize(1);
    EXPECT_EQ(6ul, fromInterface.getContentSize());
}

TEST(BinaryData, BuiltFromNullIsEmpty)
{
    BinaryData data(static_cast<IBinaryData*>(nullptr));
    EXPECT_EQ(nullptr, data.getContentAsChar());
    EXPECT_EQ(0ul, data.getContentSize());
}

TEST(BinaryData, DestructionLeavesTheContentAlone)
{
    // Content on the stack: freeing it would crash (and ASan reports it).
    char bytes[8] = "keep";
    {
        std::unique_ptr<IBinaryData> data(new BinaryData());
        data->setContent(bytes);
        data->setContentSize(sizeof bytes);
        // Both the original and this copy are destroyed when the block ends, so both destructors
        // run over the same array.
        BinaryData copy(data.get());
    }
    EXPECT_STREQ("keep", bytes);
}
