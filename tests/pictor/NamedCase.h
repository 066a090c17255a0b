#pragma once

#include <ostream>

// Base of the rows of a table of cases, so that test output names a row.
struct NamedCase
{
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& c)
{
    return os << c.name;
}
