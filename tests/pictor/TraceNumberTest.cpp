/*
 * Checks that writeTraceLine() produces the same text as inserting a label, a number and a newline
 * into a stream. streamed() makes the reference text and written() the text under test, each on a
 * new stream with equal settings, so nearly all checks compare two strings and the standard
 * library decides what is right. The numbers come first, around the edges where rounding or
 * notation changes, followed by streams with other flags, precision, width or locale.
 */
#include "pictor/TraceNumber.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace
{
// A null manipulator leaves the stream's default notation, and 6 is also a stream's default
// precision. std::fixed and its like can be passed directly, as they have this signature.
std::string streamed(double value, std::ios_base& (*manipulator)(std::ios_base&) = nullptr, int precision = 6,
                     const char* label = " timeSec: ")
{
    std::ostringstream out;
    if (manipulator)
        out << manipulator;
    out << std::setprecision(precision) << label << value << '\n';
    return out.str();
}

// The precision and flags reach writeTraceLine() through the stream itself. It ends the line on
// its own, so no newline is added here as in streamed().
std::string written(double value, std::ios_base& (*manipulator)(std::ios_base&) = nullptr, int precision = 6,
                    const char* label = " timeSec: ")
{
    std::ostringstream out;
    if (manipulator)
        out << manipulator;
    out << std::setprecision(precision);
    YarrimPT::writeTraceLine(out, label, value);
    return out.str();
}

// Rounding edges of six digits, the switch between fixed and scientific
// at 1e-5 and 1e6, signed zero, the ends of the range and the specials.
TEST(TraceNumberTest, WritesWhatTheStreamWrites)
{
    // With six digits 999999 prints as it stands, while 999999.5 rounds up to 1e+06. Likewise
    // 0.0001 stays fixed and 0.00001 becomes 1e-05. Since texts are compared and not numbers, NaN
    // needs no special care and the sign of -0.0 counts.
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
    {
        EXPECT_EQ(written(value), streamed(value)) << std::hexfloat << value;
        // With an empty label the number starts the line.
        EXPECT_EQ(written(value, nullptr, 6, ""), streamed(value, nullptr, 6, "")) << std::hexfloat << value;
    }
    // Elapsed times as a run adds them up frame by frame.
    double elapsed = 0;
    // The sum ends near 6.67 million, so the run also crosses 1e6, where the notation changes.
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (int frame = 0; frame < 100000; ++frame)
    {
        elapsed += 16.6667 + frame * 1e-3;
        ASSERT_EQ(written(elapsed), streamed(elapsed)) << std::hexfloat << elapsed;
    }
}

// Next to the powers of ten that bound the fixed notation and its digit
// counts, next to halves of the sixth digit (exact ties among them), and
// spread over the whole fixed range and beyond it.
TEST(TraceNumberTest, WritesWhatTheStreamWritesNextToEveryRoundingEdge)
{
    // Tries the centre and its three nearest doubles on either side. "Below" means closer to zero:
    // stepping towards 0 and towards twice the value works for negative centres too. A failed
    // ASSERT leaves only the lambda, so the remaining centres are still tried.
    auto expectNear = [](double centre)
    {
        double below = centre, above = centre;
        for (int step = 0; step < 4; ++step)
        {
            ASSERT_EQ(written(below), streamed(below)) << std::hexfloat << below;
            ASSERT_EQ(written(above), streamed(above)) << std::hexfloat << above;
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 2 * above);
        }
    };
    for (int exponent = -6; exponent <= 7; ++exponent)
    {
        const double power = std::pow(10.0, exponent);
        expectNear(power);
        expectNear(-power);
        for (double halfway : {1.000005, 1.234565, 2.5, 9.999995, 9.999985})
            expectNear(halfway * power);
    }
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(12345);
    // Draws the exponent and not the value, so every decade gets its share. Drawn evenly up to
    // 1e8, nine values in ten would lie above 1e7.
    std::uniform_real_distribution<double> decades(-6.0, 8.0);
    for (int i = 0; i < 200000; ++i)
    {
        const double value = std::pow(10.0, decades(random)) * (i % 2 ? -1 : 1);
        ASSERT_EQ(written(value), streamed(value)) << std::hexfloat << value;
    }
}

TEST(TraceNumberTest, ALongLabelIsWrittenWhole)
{
    // Neither the label nor the number may be cut when the two together do not fit the buffer.
    const char* label = " a label longer than the line buffer holds with its number: ";
    EXPECT_EQ(written(16.6667, nullptr, 6, label), streamed(16.6667, nullptr, 6, label));
}

TEST(TraceNumberTest, AStreamSetOtherwiseKeepsItsFormat)
{
    const double value = 1234.56789;
    EXPECT_EQ(written(value, std::fixed), streamed(value, std::fixed));
    EXPECT_EQ(written(value, std::scientific), streamed(value, std::scientific));
    EXPECT_EQ(written(value, std::showpos), streamed(value, std::showpos));
    // Ten digits show 1234.56789 in full, where six give 1234.57.
    EXPECT_EQ(written(value, nullptr, 10), streamed(value, nullptr, 10));
    std::ostringstream out;
    // A width applies to the next insertion only, which is the label: its 7 characters are padded
    // to 12 and the number follows without padding.
    out << std::setw(12);
    YarrimPT::writeTraceLine(out, " time: ", value);
    EXPECT_EQ(out.str(), "      time: 1234.57\n");
}

// A decimal comma and digits grouped by threes, as some locales write them.
struct DecimalComma : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three, repeated to the left.
    std::string do_grouping() const override { return "\3"; }
};

TEST(TraceNumberTest, AStreamOfAnotherLocaleKeepsItsFormat)
{
    // The locale takes over the facet and deletes it with the last copy that uses it.
    const std::locale comma(std::locale::classic(), new DecimalComma);
    for (double value : {1234.56789, 0.5, 16.6667, 1e7})
    {
        // The helpers offer no way to set a locale, so both streams are built here. With it
        // 1234.56789 reads 1.234,57.
        std::ostringstream streamedOut, writtenOut;
        streamedOut.imbue(comma);
        writtenOut.imbue(comma);
        streamedOut << " timeSec: " << value << '\n';
        YarrimPT::writeTraceLine(writtenOut, " timeSec: ", value);
        EXPECT_EQ(writtenOut.str(), streamedOut.str());
    }
}
}
