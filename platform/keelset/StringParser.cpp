#include "foundation/keel/StringParser.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#if __has_include(<langinfo.h>)
#include <langinfo.h>
#endif

namespace YarrimKeel
{
namespace
{
// Model files hold mostly short decimals such as -0.5. One of at most 15
// digits is exact as a double, and so is any power of ten up to 10^15, so a
// single division rounds it as a correct conversion (atof's) does.
bool readShortDecimal(const char* p, const char* end, double& value)
{
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    std::uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; p != end; ++p)
    {
        if (*p >= '0' && *p <= '9')
        {
            if (++digitCount > 15)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
            fractionDigits += afterPoint ? 1 : 0;
        }
        else if (*p == '.' && !afterPoint)
            afterPoint = true;
        else
            return false;
    }
    if (digitCount == 0)
        return false;
    value = static_cast<double>(digits) / powersOfTen[fractionDigits];
    if (negative)
        value = -value;
    return true;
}

// What atof gives, read without the locale where the piece is a plain
// decimal number (as in model files); anything else, such as a sign of
// '+', hexadecimal, a value out of range or a NaN (whose payload from_chars
// drops), goes to atof itself. Only right where atof's decimal point is '.'.
float pieceAsFloat(const char* piece, const char* end)
{
    double value = 0;
    if (readShortDecimal(piece, end, value))
        return static_cast<float>(value);
    std::from_chars_result read = std::from_chars(piece, end, value);
    if (read.ec != std::errc() || read.ptr != end || std::isnan(value))
        value = std::atof(piece);
    return static_cast<float>(value);
}

// Whether atof reads numbers as in the classic locale. nl_langinfo costs a
// fraction of localeconv, which fills in every field of the locale.
bool decimalPointIsDot()
{
#if __has_include(<langinfo.h>)
    const char* point = nl_langinfo(RADIXCHAR);
#else
    const char* point = std::localeconv()->decimal_point;
#endif
    return point[0] == '.' && point[1] == '\0';
}
}

StringParser::StringParser()
    : text(nullptr)
{
    setDelimiter(" \t\r\n,");
}

void StringParser::setDelimiter(std::string d)
{
    isDelimiter.reset();
    for (const char* c = d.c_str(); *c; ++c)
        isDelimiter.set(static_cast<unsigned char>(*c));
}

template <typename T, typename Convert>
void StringParser::readPieces(T* out, int* count, int capacity, Convert convert)
{
    if (!count)
        return;
    *count = 0;
    if (!out || !text || capacity <= 0)
        return;
    // Splits as strtok does, ending each piece at its delimiter, and ends
    // the piece after the last one stored too, as strtok's next call would.
    char* next = &(*text)[0];
    for (bool full = false; !full;)
    {
        while (*next && isDelimiter[static_cast<unsigned char>(*next)])
            ++next;
        if (!*next)
            return;
        char* piece = next;
        while (*next && !isDelimiter[static_cast<unsigned char>(*next)])
            ++next;
        const char* end = next;
        if (*next)
            *next++ = '\0';
        full = *count == capacity;
        if (!full)
            out[(*count)++] = convert(piece, end);
    }
}

void StringParser::getShortArray(short* out, int* count, int capacity)
{
    readPieces(out, count, capacity,
               [](const char* piece, const char*) { return static_cast<short>(std::atoi(piece)); });
}

void StringParser::getLongArray(long* out, int* count, int capacity)
{
    readPieces(out, count, capacity, [](const char* piece, const char*) { return std::strtol(piece, nullptr, 10); });
}

void StringParser::getFloatArray(float* out, int* count, int capacity)
{
    // Lambdas, not function pointers: each reading is a type of its own, so
    // both are inlined into their loops.
    if (decimalPointIsDot())
        readPieces(out, count, capacity, [](const char* piece, const char* end) { return pieceAsFloat(piece, end); });
    else
        readPieces(out, count, capacity,
                   [](const char* piece, const char*) { return static_cast<float>(std::atof(piece)); });
}

}   // namespace YarrimKeel
