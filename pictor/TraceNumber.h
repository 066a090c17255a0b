#pragma once

#include <ostream>

namespace YarrimPT
{
// Writes value as `out << value` does, without the stream's formatting
// machinery when the stream is in its default state (six significant
// digits, shortest of fixed and scientific).
void writeTraceNumber(std::ostream& out, double value);
}
