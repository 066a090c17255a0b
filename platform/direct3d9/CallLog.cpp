#include "platform/direct3d9/CallLog.h"

#include <cstdlib>

namespace YarrimD3D9 {

CallLog::CallLog()
{
    const char* path = std::getenv("YARRIM_D3D9_STANDIN_LOG");
    if (path && *path)
        mirror.open(path, std::ios::app);
}

void CallLog::add(const std::string& line)
{
    if (mirror.is_open())
        mirror << line << std::endl;
    else
        entries.push_back(line);
}

} // namespace YarrimD3D9
