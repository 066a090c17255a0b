#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/direct3d9/WindowsTypes.h"

namespace YarrimD3D9
{

// The calls made on one device and on the effects made for it, in order.
// When YARRIM_D3D9_STANDIN_LOG names a file, every line goes to that file as
// it happens instead, so a run of the whole program can be checked without
// its log growing in memory frame after frame.
class CallLog
{
public:
    CallLog();
    // Adds line, marked " (failed)" when result is a failure; returns result.
    HRESULT add(const std::string& line, HRESULT result);
    const std::vector<std::string>& lines() const { return entries; }
    void clear() { entries.clear(); }

private:
    std::vector<std::string> entries;
    std::ofstream mirror;
};

}   // namespace YarrimD3D9
