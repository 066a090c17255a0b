#pragma once

#include <ostream>

namespace YarrimPT
{
// Writes label, value and a line end, as `out << label << value << '\n'`
// does. In the stream's default state (six significant digits, shortest of
// fixed and scientific, the classic locale) the line is formatted here and
// written at once: every stream operation on std::cout takes the stdio lock,
// and the animations write two of these lines per model and frame.
void writeTraceLine(std::ostream& out, const char* label, double value);
}
