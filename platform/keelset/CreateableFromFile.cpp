/*
 * Remembers the path given to useFile; nothing is opened or checked here.
 */
#include "foundation/keel/CreateableFromFile.h"

namespace YarrimKeel
{

CreateableFromFile::CreateableFromFile() {}

CreateableFromFile::~CreateableFromFile() {}

void CreateableFromFile::useFile(std::string path)
{
    file = path;
}

}   // namespace YarrimKeel
