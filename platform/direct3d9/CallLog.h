#pragma once

#include <cstddef>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "platform/direct3d9/WindowsTypes.h"

namespace YarrimD3D9
{

// The calls made on one device and on the effects made for it, in order.
// In memory only the latest calls are kept, up to keptBytes of text, so a
// program that runs for hours does not grow with its frames. When
// YARRIM_D3D9_STANDIN_LOG names a file, every line goes to that file as it
// happens instead.
class CallLog
{
public:
    static constexpr std::size_t keptBytes = 1 << 20;

    CallLog();
    // Adds line, marked " (failed)" when result is a failure; returns result.
    HRESULT add(const std::string& line, HRESULT result);
    std::vector<std::string> lines() const { return std::vector<std::string>(entries.begin(), entries.end()); }
    void clear();

private:
    std::deque<std::string> entries;
    std::size_t bytes = 0;
    std::ofstream mirror;
};

}   // namespace YarrimD3D9
