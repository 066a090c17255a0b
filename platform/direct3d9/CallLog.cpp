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
        mirror << entry << std::endl;
    else
        entries.push_back(entry);
    return result;
}

}   // namespace YarrimD3D9
