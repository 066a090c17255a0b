#include "pictor/TraceNumber.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace
{
std::string streamed(double value, std::ios_base& (*manipulator)(std::ios_base&) = nullptr, int precision = 6)
{
    std::ostringstream out;
    if (manipulator)
        out << manipulator;
    out << std::setprecision(precision) << value;
    return out.str();
}

std::string written(double value, std::ios_base& (*manipulator)(std::ios_base&) = nullptr, int precision = 6)
{
    std::ostringstream out;
    if (manipulator)
        out << manipulator;
    out << std::setprecision(precision);
    YarrimPT::writeTraceNumber(out, value);
    return out.str();
}

// Rounding edges of six digits, the switch between fixed and scientific
// at 1e-5 and 1e6, signed zero, the ends of the range and the specials.
TEST(TraceNumberTest, WritesWhatTheStreamWrites)
{
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.1,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             0.5,
                             16.6667,
                             123456.0,
                             999999.0,
                             999999.5,
                             1e6,
                             1234567.0,
                             0.0001,
                             0.0001234565,
                             0.00001,
                             0.000009999995,
                             1e-5,
                             9.9999949999,
                             99999.95,
                             1e100,
                             -2.5e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (double value : values)
        EXPECT_EQ(written(value), streamed(value)) << std::hexfloat << value;
    // Elapsed times as a run adds them up frame by frame.
    double elapsed = 0;
    for (int frame = 0; frame < 100000; ++frame)
    {
        elapsed += 16.6667 + frame * 1e-3;
        ASSERT_EQ(written(elapsed), streamed(elapsed)) << std::hexfloat << elapsed;
    }
}

TEST(TraceNumberTest, AStreamSetOtherwiseKeepsItsFormat)
{
    const double value = 1234.56789;
    EXPECT_EQ(written(value, std::fixed), streamed(value, std::fixed));
    EXPECT_EQ(written(value, std::scientific), streamed(value, std::scientific));
    EXPECT_EQ(written(value, std::showpos), streamed(value, std::showpos));
    EXPECT_EQ(written(value, nullptr, 10), streamed(value, nullptr, 10));
    std::ostringstream out;
    out << std::setw(12);
    YarrimPT::writeTraceNumber(out, value);
    EXPECT_EQ(out.str(), "     1234.57");
}
}
