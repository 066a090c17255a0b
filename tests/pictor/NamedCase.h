#pragma once

#include <cctype>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Base of the rows of a table of cases, so that test output names a row.
struct NamedCase
{
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& c)
{
    return os << c.name;
}

// The row's name as a test name: its words run together, each capitalised,
// everything but letters and digits dropped ("no speed: the engine's move"
// gives "NoSpeedTheEnginesMove").
struct NamedCaseTestName
{
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        bool wordStart = true;
        for (const char* c = info.param.name; *c; ++c)
        {
            const unsigned char letter = static_cast<unsigned char>(*c);
            if (!std::isalnum(letter))
            {
                wordStart = wordStart || letter != '\'';
                continue;
            }
            name += static_cast<char>(wordStart ? std::toupper(letter) : letter);
            wordStart = false;
        }
        return name;
    }
};
