#pragma once

#include <string>

#include "foundation/keel/ICompiler.h"
#include "foundation/keel/IOperation.h"

namespace YarrimDiskward
{

// Turns an input file into an output file: setInputfile, setOutputfile,
// loadInputfile, then execute (or compile) and saveOutputfile.
class Compiler : public YarrimKeel::ICompiler, public YarrimKeel::IOperation
{
public:
    virtual void saveOutputfile() = 0;

    void setInputfile(std::string path);
    void setOutputfile(std::string path);
    // The input file's text; empty when it cannot be loaded.
    void loadInputfile();

protected:
    Compiler();
    Compiler(const Compiler& other) = default;
    Compiler& operator=(const Compiler& other) = default;
    virtual ~Compiler();

    void execute() override;

    std::string inputFile;
    std::string outputFile;
    std::string input;
};

}   // namespace YarrimDiskward
