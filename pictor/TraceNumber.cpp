#include "pictor/TraceNumber.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <locale>

namespace YarrimPT
{
namespace
{
constexpr int significantDigits = 6;
}

void writeTraceLine(std::ostream& out, const char* label, double value)
{
    const std::ios_base::fmtflags changed =
        std::ios_base::floatfield | std::ios_base::showpoint | std::ios_base::showpos | std::ios_base::uppercase;
    // Another locale may group digits or write another decimal point.
    if ((out.flags() & changed) != 0 || out.precision() != significantDigits || out.width() != 0 ||
        !(out.getloc() == std::locale::classic()))
    {
        out << label << value << '\n';
        return;
    }
    // The label, the number ("-1.23457e-308" at the longest) and the line end.
    char line[64];
    char* lineEnd = line + sizeof line;
    char* end = line;
    const size_t labelLength = std::strlen(label);
    if (labelLength > sizeof line - 32)
        out.write(label, static_cast<std::streamsize>(labelLength));
    else
        end = std::copy(label, label + labelLength, line);
    end = std::to_chars(end, lineEnd - 1, value, std::chars_format::general, significantDigits).ptr;
    *end++ = '\n';
    out.write(line, end - line);
}
}
