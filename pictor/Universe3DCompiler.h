#pragma once

#include "diskward/Compiler.h"
#include "pictor/Universe3DParser.h"

namespace YarrimPT
{
// Compiles a universe file by parsing it; the output format is not settled.
class Universe3DCompiler : public YarrimDiskward::Compiler
{
public:
    virtual ~Universe3DCompiler();

    void compile() override;
    // Throws std::logic_error: there is no output format yet.
    void saveOutputfile() override;

private:
    Universe3DParser parser;
};
}
