#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

// Readers that take a path get the fuzzer's bytes through one file per
// process, in the working directory, rewritten for every input.
class ScratchFile
{
public:
    explicit ScratchFile(const std::string& stem)
        : path(stem + "-" + std::to_string(getpid()) + ".input")
    {
    }
    ~ScratchFile() { std::remove(path.c_str()); }

    const std::string& write(const std::uint8_t* data, std::size_t size)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }

private:
    std::string path;
};
