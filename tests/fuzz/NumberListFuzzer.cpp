#include <cstddef>
#include <cstdint>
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
    text = list;
    parser.getInt();
    parser.getFloat();
    return 0;
}
