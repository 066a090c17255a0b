/*
 * Records calls as text, either appended to a file or kept in memory with the oldest dropped
 * first.
 */
#include "platform/direct3d9/CallLog.h"

#include <cstdlib>

namespace YarrimD3D9
{

CallLog::CallLog()
{
    const char* path = std::getenv("YARRIM_D3D9_STANDIN_LOG");
    if (path && *path)
        mirror.open(path, std::ios::app);
}

HRESULT CallLog::add(const std::string& line, HRESULT result)
{
    const std::string entry = FAILED(result) ? line + " (failed)" : line;
    if (mirror.is_open())
    {
        // std::endl flushes each line, so it is handed to the system before the next call.
        mirror << entry << std::endl;
        return result;
    }
    entries.push_back(entry);
    bytes += entry.size();
    // An entry longer than keptBytes removes itself too.
    while (bytes > keptBytes)
    {
        bytes -= entries.front().size();
        entries.pop_front();
    }
    return result;
}

void CallLog::clear()
{
    entries.clear();
    bytes = 0;
}

}   // namespace YarrimD3D9
