#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/keel/StringParser.h"

// The number-list parser over any text. The first byte picks the room the
// caller gives (0 included) and whether the universe reader's comma-only
// delimiter is used; the rest is the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int capacity = data[0] >> 1;
    const bool commaOnly = data[0] & 1;
    const std::string list(reinterpret_cast<const char*>(data) + 1, size - 1);

    YarrimKeel::StringParser parser;
    if (commaOnly)
        parser.setDelimiter(",");
    std::vector<short> shorts(static_cast<std::size_t>(capacity));
    std::vector<float> floats(static_cast<std::size_t>(capacity));
    int count = -1;

    // Splitting writes into the text, so each reading gets its own copy.
    std::string text = list;
    parser.setString(&text);
    parser.getShortArray(shorts.data(), &count, capacity);
    if (count < 0 || count > capacity)
        __builtin_trap();
    text = list;
    parser.getFloatArray(floats.data(), &count, capacity);
    if (count < 0 || count > capacity)
        __builtin_trap();
    // Each number must be what atof reads from the piece strtok cuts.
    std::string pieces = list;
    char* rest = nullptr;
    const char* delimiters = commaOnly ? "," : " \t\r\n,";
    char* piece = strtok_r(&pieces[0], delimiters, &rest);
    for (int k = 0; k < count; ++k, piece = strtok_r(nullptr, delimiters, &rest))
    {
        if (!piece)
            __builtin_trap();
        const float expected = static_cast<float>(std::atof(piece));
        if (std::memcmp(&expected, &floats[static_cast<std::size_t>(k)], sizeof expected) != 0)
            __builtin_trap();
    }
    text = list;
    parser.getInt();
    parser.getFloat();
    return 0;
}
