#pragma once

#include <bitset>
#include <cstdlib>
#include <string>

namespace YarrimKeel
{

// Reads numbers and number lists out of a caller's string, which it does not
// copy. The default delimiter set is white space and the comma: " \t\r\n,".
class StringParser
{
public:
    StringParser();

    // The parser works on *s from now on; s must outlive its use.
    void setString(std::string* s) { text = s; }
    void setDelimiter(std::string d);

    // atof / atoi of the whole current string; 0 when no string is set.
    double getFloat() { return text ? std::atof(text->c_str()) : 0.0; }
    int getInt() { return text ? std::atoi(text->c_str()) : 0; }

    // Split the current string in place on the delimiter set (empty pieces
    // are skipped) and store atoi / atof of each piece into out. At most
    // capacity pieces are stored, the rest is ignored; *count is set to the
    // number stored.
    void getShortArray(short* out, int* count, int capacity);
    void getFloatArray(float* out, int* count, int capacity);
    // strtol in place of atoi: a value outside 16 bits stays what it is, so a
    // caller can check it; out-of-range pieces read as LONG_MIN or LONG_MAX.
    void getLongArray(long* out, int* count, int capacity);

private:
    template <typename T, typename Convert>
    void readPieces(T* out, int* count, int capacity, Convert convert);

    std::string* text;
    // The delimiter set's characters up to its first NUL, looked up per character of the text.
    std::bitset<256> isDelimiter;
};

}   // namespace YarrimKeel
