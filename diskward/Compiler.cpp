/*
 * Keeps the paths and the source text for a derived compiler, whose compile does the work behind
 * execute.
 */
#include "diskward/Compiler.h"

#include "diskward/FileHandler.h"

namespace YarrimDiskward
{

Compiler::Compiler() {}

Compiler::~Compiler() {}

void Compiler::setInputfile(std::string path)
{
    inputFile = path;
}

void Compiler::setOutputfile(std::string path)
{
    outputFile = path;
}

void Compiler::loadInputfile()
{
    char* text = FileHandler::loadString(inputFile);
    if (!text)
    {
        // Drops text left by an earlier load.
        input.clear();
        return;
    }
    // Copying stops at the first NUL byte.
    input = text;
    delete[] text;
}

void Compiler::execute()
{
    compile();
}

}   // namespace YarrimDiskward
