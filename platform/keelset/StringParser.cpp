#include "foundation/keel/StringParser.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace YarrimKeel
{
namespace
{
// What atof gives, read without the locale where the piece is a plain
// decimal number (as in model files); anything else, such as a sign of
// '+', hexadecimal or a value out of range, goes to atof itself.
float pieceAsFloat(const char* piece)
{
    const char* end = piece + std::strlen(piece);
    double value = 0;
    std::from_chars_result read = std::from_chars(piece, end, value);
    if (read.ec != std::errc() || read.ptr != end)
        value = std::atof(piece);
    return static_cast<float>(value);
}
}

StringParser::StringParser()
    : text(nullptr)
    , delimiter(" \t\r\n,")
{
}

template <typename T, typename Convert>
void StringParser::readPieces(T* out, int* count, int capacity, Convert convert)
{
    if (!count)
        return;
    *count = 0;
    if (!out || !text || capacity <= 0)
        return;
    // strtok_r: same splitting as strtok without its hidden shared state.
    char* rest = nullptr;
    for (char* piece = strtok_r(&(*text)[0], delimiter.c_str(), &rest); piece && *count < capacity;
         piece = strtok_r(nullptr, delimiter.c_str(), &rest))
    {
        out[(*count)++] = convert(piece);
    }
}

void StringParser::getShortArray(short* out, int* count, int capacity)
{
    readPieces(out, count, capacity, [](const char* piece) { return static_cast<short>(std::atoi(piece)); });
}

void StringParser::getLongArray(long* out, int* count, int capacity)
{
    readPieces(out, count, capacity, [](const char* piece) { return std::strtol(piece, nullptr, 10); });
}

void StringParser::getFloatArray(float* out, int* count, int capacity)
{
    readPieces(out, count, capacity, pieceAsFloat);
}

}   // namespace YarrimKeel
