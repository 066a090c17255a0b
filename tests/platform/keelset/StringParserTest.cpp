/*
 * Pins down how StringParser turns a delimited string into floats, shorts and longs. The parser
 * reads through a pointer to the caller's string and cuts it up in place, so the tests either pass
 * a fresh string through readFloats or assign new text before reading again. Expected values come
 * from atof, strtol and strtok_r where exact agreement matters, and from written-out lists
 * elsewhere. The last part repeats the atof comparison under a locale with a decimal comma, which
 * a fixture sets and takes back.
 */
#include "foundation/keel/StringParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/TempFolder.h"

using YarrimKeel::StringParser;

namespace
{

// Reads a list into a buffer with one slot more than the capacity; the -99 in that slot shows any
// write past the end. The parser is left pointing at the parameter text, which ends with this
// call, so a caller must set another string before using the parser directly.
std::vector<float> readFloats(StringParser& parser, std::string text, int capacity)
{
    std::vector<float> out(capacity + 1, -99.0f);
    int count = -1;
    parser.setString(&text);
    parser.getFloatArray(out.data(), &count, capacity);
    EXPECT_EQ(-99.0f, out[capacity]) << "written past the capacity";
    EXPECT_GE(count, 0);
    // The expectation above does not stop the function, and a negative count would turn into a
    // huge size here.
    out.resize(count < 0 ? 0 : count);
    return out;
}

}   // namespace

TEST(StringParser, SingleNumbersReadTheWholeString)
{
    StringParser parser;
    std::string text = "1.5,2,3";
    parser.setString(&text);
    EXPECT_DOUBLE_EQ(1.5, parser.getFloat());
    // Integer reading stops at the point, so "1.5,2,3" gives 1.
    EXPECT_EQ(1, parser.getInt());
    // There is no second setString: the parser looks through its pointer and so sees the new text.
    text = "7";
    EXPECT_EQ(7, parser.getInt());
    // The exponent counts and the letters after it are ignored: -2.25 times 10 is -22.5.
    text = "-2.25e1xyz";
    EXPECT_DOUBLE_EQ(-22.5, parser.getFloat());
}

TEST(StringParser, NothingSetReadsAsZero)
{
    StringParser parser;
    EXPECT_EQ(0.0, parser.getFloat());
    EXPECT_EQ(0, parser.getInt());
    // The fives show that with no string set the array is left alone while the count is still
    // written.
    float out[3] = {5, 5, 5};
    int count = -1;
    parser.getFloatArray(out, &count, 3);
    EXPECT_EQ(0, count);
    EXPECT_EQ(5.0f, out[0]);
}

TEST(StringParser, DefaultDelimitersAreWhiteSpaceAndComma)
{
    struct Case
    {
        const char* text;
        std::vector<float> expected;
    };
    // A run of delimiters counts as one and those at the ends are dropped, so ",1,,2,3," has no
    // empty pieces. A semicolon is not in the default set: "1;2" is a single piece, and the number
    // in it ends at the semicolon, giving 1.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}},
        {",1,,2,3,", {1, 2, 3}},
        {"1 2\t3\r\n4", {1, 2, 3, 4}},
        {"  0.5 ,\n -1.25 ", {0.5f, -1.25f}},
        {"", {}},
        {" ,\t,\n", {}},
        {"1;2", {1}},
    };
    for (const Case& c : cases)
    {
        StringParser parser;
        EXPECT_EQ(c.expected, readFloats(parser, c.text, 8)) << "text: " << c.text;
    }
}

TEST(StringParser, ListsStopAtTheCapacity)
{
    struct Case
    {
        const char* text;
        int capacity;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"1,2,3,4,5", 3, {1, 2, 3}}, {"1,2,3", 3, {1, 2, 3}}, {"1,2", 3, {1, 2}}, {"1,2,3", 1, {1}}, {"1,2,3", 0, {}},
    };
    for (const Case& c : cases)
    {
        StringParser parser;
        EXPECT_EQ(c.expected, readFloats(parser, c.text, c.capacity))
            << "text: " << c.text << " capacity: " << c.capacity;
    }
}

TEST(StringParser, ShortListsTakeIntegerPiecesAs16Bits)
{
    StringParser parser;
    // Blank, comma and newline all separate, which makes nine pieces. The two in the middle are
    // the limits of a 16-bit short, and 4.9 is cut to 4, not rounded.
    std::string text = "0,1,2, 2,3,0\n32767,-32768,4.9";
    parser.setString(&text);
    short out[10] = {};
    int count = 0;
    parser.getShortArray(out, &count, 9);
    ASSERT_EQ(9, count);
    const short expected[] = {0, 1, 2, 2, 3, 0, 32767, -32768, 4};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(expected[i], out[i]) << "piece " << i;

    short limited[2] = {};
    // The earlier read cut the string up, so it gets new text. The array has two slots but the
    // limit passed is 1, so the second must keep its zero.
    text = "9,8,7";
    parser.getShortArray(limited, &count, 1);
    EXPECT_EQ(1, count);
    EXPECT_EQ(9, limited[0]);
    EXPECT_EQ(0, limited[1]);
}

TEST(StringParser, LongListsKeepValuesOutside16Bits)
{
    StringParser parser;
    // Seven pieces: "x7" has no leading digits and gives 0, and the last one is too large for a
    // long and is held at LONG_MAX. The eighth slot keeps its -7.
    std::string text = "0,65535 65536,-1,4.9,x7,99999999999999999999999";
    parser.setString(&text);
    std::vector<long> out(8, -7);
    int count = 0;
    parser.getLongArray(out.data(), &count, 7);
    EXPECT_EQ(7, count);
    EXPECT_EQ((std::vector<long>{0, 65535, 65536, -1, 4, 0, LONG_MAX, -7}), out)
        << "the last slot is past the capacity";
}

TEST(StringParser, OwnDelimiterReplacesTheDefault)
{
    StringParser parser;
    parser.setDelimiter(";");
    EXPECT_EQ((std::vector<float>{1.5f, 2.0f}), readFloats(parser, "1.5;2", 4));
    // With the default set gone, a comma is no longer a separator.
    EXPECT_EQ((std::vector<float>{1.0f, 3.0f}), readFloats(parser, "1,2;3", 4));
}

TEST(StringParser, CopiesShareTheStringAndKeepTheDelimiter)
{
    std::string text = "4|5";
    StringParser original;
    original.setDelimiter("|");
    original.setString(&text);
    StringParser copy(original);
    // Changed after the copy was made. The copy still reads three values, so it shares the pointer
    // to the string, and it splits at the bar, so it took the delimiter too.
    text = "6|7|8";

    float out[3] = {};
    int count = 0;
    copy.getFloatArray(out, &count, 3);
    EXPECT_EQ(3, count);
    EXPECT_EQ(8.0f, out[2]);
}

// Every piece reads as atof reads it, to the bit: plain decimals, the
// rounding edges of float, and what only atof takes.
TEST(StringParser, FloatPiecesReadAsAtofReadsThem)
{
    // No piece holds a comma, blank, tab or line break, so each arrives whole. 16777217 is 2^24 +
    // 1, which a float cannot hold, and it becomes 16777216. 3.4028235677973366e38 lies where
    // rounding to float tips over into infinity. atof skips leading white space, including the
    // vertical tab of the last piece.
    const char* pieces[] = {"0",
                            "-0",
                            "1",
                            "-1.5",
                            "0.1",
                            "3.14159265358979",
                            "1e10",
                            "1E-10",
                            "-2.5e+3",
                            ".5",
                            "5.",
                            "16777217",
                            "0.3333333333333333333333",
                            "1.00000005960464477539",
                            "3.4028235677973366e38",
                            "3.5e38",
                            "1e-45",
                            "1e-320",
                            "1e400",
                            "-1e400",
                            "1e-400",
                            "+2",
                            "+.25",
                            "0x1p3",
                            "0X10",
                            "inf",
                            "-Infinity",
                            "nan",
                            "nan(0xfffffffffffff)",
                            "-nan(0xfffffffffffff)",
                            "nan(123)",
                            "12abc",
                            "1.5e",
                            "-",
                            ".",
                            "abc",
                            "\v7"};
    StringParser parser;
    for (const char* piece : pieces)
    {
        std::vector<float> read = readFloats(parser, piece, 1);
        ASSERT_EQ(1u, read.size()) << piece;
        // atof gives a double that is then narrowed, so the value is rounded twice. Reading
        // straight to float can differ in the last bit.
        float expected = static_cast<float>(std::atof(piece));
        // Bit for bit, so that NaNs and the sign of zero count too.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): floats have one representation per value here
        EXPECT_EQ(0, std::memcmp(&expected, &read[0], sizeof expected))
            << piece << ": " << read[0] << " where atof gives " << expected;
    }
}

// Plain decimals are the bulk of every model file: of any length, with the
// point anywhere and leading zeros, each must read bit for bit as atof
// reads it.
TEST(StringParser, PlainDecimalsOfAnyLengthReadAsAtofReadsThem)
{
    // The fixed seed gives the same pieces on each run, so a mismatch can be repeated.
    std::mt19937_64 random(12345);
    StringParser parser;
    int mismatches = 0;
    for (int n = 0; n < 200000 && mismatches < 5; ++n)
    {
        const int length = 1 + static_cast<int>(random() % 18);
        std::string piece = random() % 2 ? "-" : "";
        std::string digits;
        for (int k = 0; k < length; ++k)
            digits += static_cast<char>('0' + random() % 10);
        // One choice more than there are places for the point; the extra one means no point. With
        // digits 123 the range is 0 to 4: 0 gives ".123", 3 gives "123." and 4 leaves "123".
        const std::size_t point = random() % (digits.size() + 2);
        if (point <= digits.size())
            digits.insert(point, ".");
        piece += digits;
        std::vector<float> read = readFloats(parser, piece, 1);
        ASSERT_EQ(1u, read.size()) << piece;
        float expected = static_cast<float>(std::atof(piece.c_str()));
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): floats have one representation per value here
        if (std::memcmp(&expected, &read[0], sizeof expected) != 0)
        {
            ++mismatches;
            ADD_FAILURE() << piece << ": " << read[0] << " where atof gives " << expected;
        }
    }
}

// The pieces, and the text left behind, are those strtok makes, whatever the
// run of delimiters, the capacity or a NUL inside the text.
TEST(StringParser, SplitsAsStrtokDoesInPlace)
{
    struct Case
    {
        std::string text;
        const char* delimiter;
        int capacity;
    };
    // The explicit length 6 keeps the NUL and what follows it in the string; without it the
    // constructor would stop at the NUL. An empty delimiter set leaves "9" as one piece.
    const Case cases[] = {
        {"1 2 3", " \t\r\n,", 8},
        {",, 1,,2 ,\t3\r\n", " \t\r\n,", 8},
        {"1 2 3 4", " \t\r\n,", 2},
        {"1 2", " \t\r\n,", 2},
        {"  ", " \t\r\n,", 4},
        {"", " \t\r\n,", 4},
        {std::string("1 2\0 3", 6), " ", 8},
        {"1;2;;3;", ";", 8},
        {"1;2,3", ";", 8},
        {"9", "", 4},
        {"5 6 7", " ", 1},
    };
    for (const Case& c : cases)
    {
        std::string expectedText = c.text;
        std::vector<long> expected;
        char* rest = nullptr;
        // strtok_r runs before the capacity is checked, so one piece beyond the capacity is still
        // cut off. For "1 2 3 4" with capacity 2, the blank after 3 also becomes a NUL although 3
        // is not stored, and the parser must leave the same text.
        for (char* piece = strtok_r(&expectedText[0], c.delimiter, &rest);
             piece && static_cast<int>(expected.size()) < c.capacity; piece = strtok_r(nullptr, c.delimiter, &rest))
            expected.push_back(std::strtol(piece, nullptr, 10));

        std::string text = c.text;
        StringParser parser;
        parser.setDelimiter(c.delimiter);
        parser.setString(&text);
        std::vector<long> read(c.capacity);
        int count = -1;
        parser.getLongArray(read.data(), &count, c.capacity);
        read.resize(count < 0 ? 0 : count);
        EXPECT_EQ(expected, read) << "text: " << c.text;
        // Comparing std::string covers the full length, so the NULs written over delimiters and
        // the bytes behind them count.
        EXPECT_EQ(expectedText, text) << "text: " << c.text;
    }
}

namespace
{

// LC_NUMERIC of a locale whose decimal point is a comma for the test's
// length. Where the system has none, one is built with localedef into a
// folder of the test's own.
class DecimalCommaLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return;
        // Without the sanitizer run's preloaded runtime, which would fail
        // localedef for leaks of its own.
        const std::string command =
            "LD_PRELOAD= localedef -i de_DE -f UTF-8 " + folder.path("de_DE.UTF-8") + " >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
        {
            // The C library looks for locales in LOCPATH, so it must be set before setlocale is
            // tried again.
            setenv("LOCPATH", folder.path("").c_str(), 1);
            if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
                return;
        }
        GTEST_SKIP() << "no decimal-comma locale: install Debian's locales package for localedef and de_DE";
    }
    // Runs after a skipped SetUp as well. Putting the C locale back matters because it is
    // process-wide and later tests expect a decimal point.
    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

private:
    TempFolder folder;
};

// atof follows the locale, so every piece must too: "0.5" is 0 there.
TEST_F(DecimalCommaLocale, FloatPiecesReadAsAtofReadsThem)
{
    // Stops here if the locale does not read a comma as the decimal point, since the comparisons
    // below would then show nothing.
    ASSERT_EQ(0.5, std::atof("0,5"));
    struct Case
    {
        const char* text;
        const char* delimiter;
    };
    // With a decimal comma, "0.5" ends at the point and gives 0, and "-1.25" gives -1. The second
    // text is split at semicolons so that its commas stay inside the numbers: "-1,25" is -1.25,
    // while "1.5" is 1.
    const Case cases[] = {{"0.5 -1.25 2 3e2 .75", " "}, {"0,5;-1,25;2;1.5", ";"}};
    for (const Case& c : cases)
    {
        StringParser parser;
        parser.setDelimiter(c.delimiter);
        std::string pieces = c.text;
        std::vector<float> expected;
        char* rest = nullptr;
        for (char* piece = strtok_r(&pieces[0], c.delimiter, &rest); piece;
             piece = strtok_r(nullptr, c.delimiter, &rest))
            expected.push_back(static_cast<float>(std::atof(piece)));
        EXPECT_EQ(expected, readFloats(parser, c.text, 8)) << c.text;
    }
}

}   // namespace
