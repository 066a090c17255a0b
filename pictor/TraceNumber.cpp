#include "pictor/TraceNumber.h"

#include <charconv>

namespace YarrimPT
{
void writeTraceNumber(std::ostream& out, double value)
{
    const std::ios_base::fmtflags changed =
        std::ios_base::floatfield | std::ios_base::showpoint | std::ios_base::showpos | std::ios_base::uppercase;
    if ((out.flags() & changed) != 0 || out.precision() != 6 || out.width() != 0)
    {
        out << value;
        return;
    }
    // "%.6g" in the C locale: the longest is "-1.23457e-308".
    char text[32];
    std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    out.write(text, end.ptr - text);
}
}
