#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace YarrimD3D9
{

struct EffectToken
{
    enum Kind
    {
        Identifier,
        Number,
        String,
        Symbol,
        End
    };

    Kind kind = End;
    std::string text;
    int line = 1;
    int column = 1;
};

// Splits an effect text into identifiers, numbers, strings and one-character
// symbols. Comments and preprocessor lines are dropped; the text ends at
// its length or at its first zero byte. The last token is always End.
class EffectTokenizer
{
public:
    // False with a message when the text holds something no effect can.
    bool split(const char* text, std::size_t length);
    const std::vector<EffectToken>& tokens() const { return found; }
    const std::string& error() const { return message; }

private:
    bool fail(int line, int column, const std::string& what);

    std::vector<EffectToken> found;
    std::string message;
};

// "memory(line,column): error: what", the form of every compile error.
std::string effectError(int line, int column, const std::string& what);

}   // namespace YarrimD3D9
