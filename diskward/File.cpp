/*
 * Defines the empty constructor and destructor of an abstract base.
 */
#include "diskward/File.h"

namespace YarrimDiskward
{

File::File() {}

File::~File() {}

}   // namespace YarrimDiskward
