#include "foundation/keel/StringParser.h"

#include <charconv>
#include <cstdlib>

namespace YarrimKeel
{
namespace
{
// What atof gives, read without the locale where the piece is a plain
// decimal number (as in model files); anything else, such as a sign of
// '+', hexadecimal or a value out of range, goes to atof itself.
float pieceAsFloat(const char* piece, const char* end)
{
    double value = 0;
    std::from_chars_result read = std::from_chars(piece, end, value);
    if (read.ec != std::errc() || read.ptr != end)
        value = std::atof(piece);
    return static_cast<float>(value);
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
    readPieces(out, count, capacity, pieceAsFloat);
}

}   // namespace YarrimKeel
