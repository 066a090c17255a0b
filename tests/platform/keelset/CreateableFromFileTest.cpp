/*
 * Checks that a path handed to useFile reaches a derived class's create through the inherited file
 * member, and that copies take the path along. The recording subclass opens nothing; it stores
 * what file held when create ran.
 */
#include "foundation/keel/CreateableFromFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class RecordingCreateable : public YarrimKeel::CreateableFromFile
{
public:
    void create() override { created = file; }
    std::string created;
};

}   // namespace

TEST(CreateableFromFile, CreateReadsThePathGivenToUseFile)
{
    std::unique_ptr<YarrimKeel::ICreateableFromFile> object(new RecordingCreateable());
    object->useFile("resources/app/universe3d.xml");
    object->create();
    EXPECT_EQ("resources/app/universe3d.xml", static_cast<RecordingCreateable*>(object.get())->created);

    object->useFile("second.xml");
    object->create();
    EXPECT_EQ("second.xml", static_cast<RecordingCreateable*>(object.get())->created);
}

TEST(CreateableFromFile, CopiesCarryThePath)
{
    RecordingCreateable original;
    original.useFile("a.xml");
    RecordingCreateable copied(original);
    RecordingCreateable assigned;
    assigned = original;
    // Changed only after both copies were made: they must still record a.xml, so each holds a path
    // of its own.
    original.useFile("b.xml");

    copied.create();
    assigned.create();
    EXPECT_EQ("a.xml", copied.created);
    EXPECT_EQ("a.xml", assigned.created);
}
