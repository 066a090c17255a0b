#include "foundation/keel/StringParser.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#if __has_include(<langinfo.h>)
#include <langinfo.h>
#endif

namespace YarrimKeel
{
namespace
{
// What atof gives: from_chars where it reads the whole piece, as it does
// every plain decimal of a model file; anything else, such as a sign of
// '+', hexadecimal, a value out of range or a NaN (whose payload from_chars
// drops), goes to atof itself. Only right where atof's decimal point is '.'.
float pieceAsFloat(const char* piece, const char* end)
{
    double value = 0;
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
