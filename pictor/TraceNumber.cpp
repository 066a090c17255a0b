#include "pictor/TraceNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <locale>

namespace YarrimPT
{
namespace
{
constexpr int significantDigits = 6;

// "%.6g" for magnitudes from 1e-4 to below 1e6, the fixed-notation range
// that holds the trace's times, in half the time std::to_chars takes. The
// magnitude times a power of ten (exact up to 1e9) is within 6e-11 of the
// exact product, so wherever that product is not within 1e-9 of a rounding
// tie its nearest integer is the exact value's six digits. Null where that
// cannot be told, or outside the range.
char* writeFixed(char* out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e6))
        return nullptr;
    static const double powers[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5};
    static const double scales[] = {1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1e0};
    int exponent = -4;
    while (exponent < 5 && magnitude >= powers[exponent + 5])
        ++exponent;
    const double scaled = magnitude * scales[exponent + 4];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-9)
        return nullptr;
    long digits = static_cast<long>(whole) + (fraction > 0.5 ? 1 : 0);
    // Rounded up to the next power of ten (so is a power of ten that the
    // inexact bounds above just missed).
    if (digits == 1000000)
    {
        digits = 100000;
        ++exponent;
    }
    if (digits < 100000 || digits > 999999 || exponent >= significantDigits)
        return nullptr;

    char text[significantDigits];
    for (int i = significantDigits - 1; i >= 0; --i, digits /= 10)
        text[i] = static_cast<char>('0' + digits % 10);
    int kept = significantDigits;
    while (kept > 1 && text[kept - 1] == '0')
        --kept;

    if (std::signbit(value))
        *out++ = '-';
    if (exponent >= 0)
    {
        const int integral = exponent + 1;
        for (int i = 0; i < integral; ++i)
            *out++ = text[i];
        if (kept > integral)
        {
            *out++ = '.';
            for (int i = integral; i < kept; ++i)
                *out++ = text[i];
        }
    }
    else
    {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        for (int i = 0; i < kept; ++i)
            *out++ = text[i];
    }
    return out;
}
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
    char* number = writeFixed(end, value);
    end = number ? number : std::to_chars(end, lineEnd - 1, value, std::chars_format::general, significantDigits).ptr;
    *end++ = '\n';
    out.write(line, end - line);
}
}
