/*
 * Splits effect text into identifiers, numbers, quoted strings and one-character symbols, each
 * with its line and column counted from 1. Whitespace, comments and preprocessor lines are
 * dropped, and macros are not expanded. split walks the text once; its branches move at past what
 * they read, and the tokens collect in found until the end of the text or the first failure, which
 * stores a message.
 */
#include "platform/direct3d9/EffectTokenizer.h"

#include <cctype>

namespace YarrimD3D9
{

std::string effectError(int line, int column, const std::string& what)
{
    return "memory(" + std::to_string(line) + "," + std::to_string(column) + "): error: " + what;
}

bool EffectTokenizer::fail(int line, int column, const std::string& what)
{
    message = effectError(line, column, what);
    return false;
}

bool EffectTokenizer::split(const char* text, std::size_t length)
{
    found.clear();
    message.clear();
    std::size_t end = 0;
    // A zero byte ends the text even when length reaches further.
    while (end < length && text[end] != '\0')
        ++end;

    std::size_t at = 0;
    int line = 1;
    std::size_t lineStart = 0;
    bool lineHasTokens = false;
    // lineStart is the offset of the line's first character: with lineStart 10, offset 12 is
    // column 3.
    auto column = [&](std::size_t position) { return static_cast<int>(position - lineStart) + 1; };
    auto newLine = [&](std::size_t position)
    {
        ++line;
        lineStart = position + 1;
        lineHasTokens = false;
    };

    while (at < end)
    {
        char c = text[at];
        // Tested before isspace, which would also accept a newline and leave the line uncounted.
        if (c == '\n')
        {
            newLine(at);
            ++at;
        }
        else if (std::isspace(static_cast<unsigned char>(c)))
        {
            ++at;
        }
        else if (c == '/' && at + 1 < end && text[at + 1] == '/')
        {
            while (at < end && text[at] != '\n')
                ++at;
        }
        else if (c == '/' && at + 1 < end && text[at + 1] == '*')
        {
            int startLine = line, startColumn = column(at);
            at += 2;
            while (at < end && !(text[at] == '*' && at + 1 < end && text[at + 1] == '/'))
            {
                if (text[at] == '\n')
                    newLine(at);
                ++at;
            }
            if (at >= end)
                return fail(startLine, startColumn, "unterminated comment");
            at += 2;
        }
        else if (c == '#' && !lineHasTokens)
        {
            while (at < end && text[at] != '\n')
            {
                // A backslash before the newline continues the directive; that newline is consumed
                // here, so newLine must be called for it or later positions would be off.
                if (text[at] == '\\' && at + 1 < end && text[at + 1] == '\n')
                {
                    newLine(at + 1);
                    ++at;
                }
                ++at;
            }
        }
        else
        {
            EffectToken token;
            token.line = line;
            token.column = column(at);
            std::size_t start = at;
            unsigned char u = static_cast<unsigned char>(c);
            if (std::isalpha(u) || c == '_')
            {
                token.kind = EffectToken::Identifier;
                while (at < end && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_'))
                    ++at;
            }
            else if (std::isdigit(u) ||
                     (c == '.' && at + 1 < end && std::isdigit(static_cast<unsigned char>(text[at + 1]))))
            {
                token.kind = EffectToken::Number;
                // A sign belongs to the number only after an 'e' or 'E', so "1e-3" is one token
                // while "4-1" is three. text[at - 1] exists, since the first character is a digit
                // or a point.
                while (at < end &&
                       (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '.' ||
                        ((text[at] == '-' || text[at] == '+') && (text[at - 1] == 'e' || text[at - 1] == 'E'))))
                    ++at;
            }
            else if (c == '"')
            {
                token.kind = EffectToken::String;
                ++at;
                // The character after a backslash is stepped over, so \" does not close the
                // string.
                while (at < end && text[at] != '"' && text[at] != '\n')
                    at += (text[at] == '\\' && at + 1 < end) ? 2 : 1;
                if (at >= end || text[at] != '"')
                    return fail(token.line, token.column, "unterminated string");
                ++at;
            }
            else if (u < 0x80 && std::ispunct(u))
            {
                token.kind = EffectToken::Symbol;
                ++at;
            }
            else
            {
                return fail(token.line, token.column, "unexpected character");
            }
            token.text.assign(text + start, at - start);
            found.push_back(token);
            lineHasTokens = true;
        }
    }
    // Added even for empty text, so the parser has a token to stop at and a position for errors at
    // the end.
    EffectToken last;
    last.line = line;
    last.column = column(at);
    found.push_back(last);
    return true;
}

}   // namespace YarrimD3D9
