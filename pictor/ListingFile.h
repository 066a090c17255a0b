#pragma once

#include <string>

namespace YarrimPT
{
// The debug listings' own writers stay silent when they cannot open their
// file; this says so in one line, the first time for each path only (the
// universe's listing is written twice at every start).
void reportUnwritableListing(const std::string& path);
}
