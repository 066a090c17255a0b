#pragma once

#include <string>

#include "foundation/keel/StringParser.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// Reads up to three numbers of a list, split at the parser's delimiters, into
// the first components of vector; the others keep their values and numbers
// after the third are ignored.
inline void readVector(YarrimKeel::StringParser& parser, std::string text, YarrimVidlay::VidlayVECTOR3& vector)
{
    float numbers[3];
    int read = 0;
    parser.setString(&text);
    parser.getFloatArray(numbers, &read, 3);
    parser.setString(nullptr);
    if (read > 0)
        vector.x = numbers[0];
    if (read > 1)
        vector.y = numbers[1];
    if (read > 2)
        vector.z = numbers[2];
}
}
