/*
 * Compiles by running its own parser; an attempt to save ends in an exception.
 */
#include "pictor/Universe3DCompiler.h"

#include "foundation/keel/NotImplemented.h"

namespace YarrimPT
{
Universe3DCompiler::~Universe3DCompiler() {}

void Universe3DCompiler::compile()
{
    parser.parse();
}

void Universe3DCompiler::saveOutputfile()
{
    YarrimKeel::throwNotImplemented();
}
}
