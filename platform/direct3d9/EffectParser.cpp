/*
 * Turns effect text into an EffectDescription by recursive descent over the tokens of
 * EffectTokenizer. parse picks a struct, technique or declaration by the next word and stops at
 * the first failure, whose message names a line and column. Bodies, initializers, semantics and
 * annotations are skipped, not interpreted. The parsing methods start at the current position,
 * leave it after what they read, and return false once fail has stored the message, so callers
 * pass false on at once. Struct names and the running byte total carry over to later declarations.
 */
#include "platform/direct3d9/EffectParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace YarrimD3D9
{

namespace
{

const char* const modifiers[] = {"uniform",  "static",    "shared",       "const", "extern",
                                 "volatile", "row_major", "column_major", "inline"};

std::string lowered(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool isModifier(const std::string& word)
{
    return std::find(std::begin(modifiers), std::end(modifiers), word) != std::end(modifiers);
}

// The bytes of a numeric type: a scalar, optionally followed by a row count
// 1 to 4 and "xN" columns; 0 for any other name.
UINT numericSize(const std::string& type)
{
    static const char* const scalars[] = {"bool", "int", "uint", "dword", "half", "float", "double"};
    for (const char* scalar : scalars)
    {
        std::size_t length = std::strlen(scalar);
        // No scalar name is the beginning of another, so the first match decides and a bad
        // remainder returns 0 at once. For "float4x3" the remainder is "4x3", giving 4 * 4 * 3 =
        // 48 bytes; "internal" starts with "int", but its remainder "ernal" is no shape.
        if (type.compare(0, length, scalar) != 0)
            continue;
        std::string shape = type.substr(length);
        UINT bytes = std::strcmp(scalar, "double") == 0 ? 8 : 4;
        auto dimension = [](char c) { return c >= '1' && c <= '4'; };
        if (shape.empty())
            return bytes;
        if (shape.size() == 1 && dimension(shape[0]))
            return bytes * static_cast<UINT>(shape[0] - '0');
        if (shape.size() == 3 && dimension(shape[0]) && shape[1] == 'x' && dimension(shape[2]))
            return bytes * static_cast<UINT>(shape[0] - '0') * static_cast<UINT>(shape[2] - '0');
        return 0;
    }
    return 0;
}

// The kind and byte size of a parameter of a built-in type; false for a
// name that is no built-in type.
bool builtinType(const std::string& type, EffectParameter::Kind& kind, UINT& size)
{
    if (UINT bytes = numericSize(type))
    {
        kind = EffectParameter::Value;
        size = bytes;
        return true;
    }
    if (type == "matrix" || type == "vector")
    {
        kind = EffectParameter::Value;
        size = type == "matrix" ? 64 : 16;
        return true;
    }
    // Texture, sampler and shader names match in any case, so both "texture" and "Texture2D" are
    // found, while the numeric names above must match exactly.
    std::string lower = lowered(type);
    if (lower == "texture" || lower == "texture1d" || lower == "texture2d" || lower == "texture3d" ||
        lower == "texturecube")
    {
        kind = EffectParameter::Texture;
        size = sizeof(void*);
        return true;
    }
    if (lower == "sampler" || lower == "sampler1d" || lower == "sampler2d" || lower == "sampler3d" ||
        lower == "samplercube" || lower == "string" || lower == "pixelshader" || lower == "vertexshader" ||
        type == "void")
    {
        kind = EffectParameter::Object;
        size = 0;
        return true;
    }
    // kind and size stay as they were; parseDeclarator relies on this for struct types.
    return false;
}

}   // namespace

bool EffectParser::parse(const char* text, std::size_t length)
{
    EffectTokenizer tokenizer;
    // State of an earlier parse is cleared so that one parser can read several texts. After a
    // failure the description keeps what was read up to that point.
    result = EffectDescription();
    structNames.clear();
    message.clear();
    declaredBytes = 0;
    position = 0;
    if (!tokenizer.split(text, length))
    {
        message = tokenizer.error();
        return false;
    }
    tokens = &tokenizer.tokens();
    bool read = true;
    while (read && peek().kind != EffectToken::End)
    {
        if (isSymbol(";"))
            take();
        else if (isWord("struct"))
            read = parseStruct();
        else if (isWord("technique"))
            read = parseTechnique();
        else
            read = parseDeclaration();
    }
    // The tokens belong to the local tokenizer, so the pointer must not outlive this call.
    tokens = nullptr;
    return read;
}

bool EffectParser::isSymbol(const char* symbol) const
{
    return peek().kind == EffectToken::Symbol && peek().text == symbol;
}

bool EffectParser::isWord(const char* word) const
{
    return peek().kind == EffectToken::Identifier && peek().text == word;
}

bool EffectParser::fail(const std::string& what)
{
    // The position reported is that of the current token, so a caller must fail before taking the
    // offending one.
    const EffectToken& at = peek();
    std::string near = at.kind == EffectToken::End ? "unexpected end of file" : "unexpected '" + at.text + "'";
    message = effectError(at.line, at.column, what.empty() ? near : what);
    return false;
}

bool EffectParser::expected(const std::string& what)
{
    const EffectToken& at = peek();
    std::string found = at.kind == EffectToken::End ? "end of file" : "'" + at.text + "'";
    return fail("expected " + what + ", found " + found);
}

bool EffectParser::expectSymbol(const char* symbol)
{
    if (!isSymbol(symbol))
        return expected(std::string("'") + symbol + "'");
    take();
    return true;
}

bool EffectParser::expectName(std::string& name, const char* what)
{
    if (peek().kind != EffectToken::Identifier)
        return expected(what);
    name = take().text;
    return true;
}

// Skips from an opening bracket to its partner, across nested brackets.
bool EffectParser::skipGroup()
{
    std::string open = "([{";
    std::string close = ")]}";
    std::string partners;
    // The current token must be an opening bracket: partners then holds the closing brackets still
    // due, innermost last, and is not empty when a closing one is compared with it. In "(a[1])" it
    // grows to ")]" and shrinks to nothing at the last bracket.
    do
    {
        if (peek().kind == EffectToken::End)
            return fail("");
        const EffectToken& token = take();
        if (token.kind != EffectToken::Symbol)
            continue;
        std::size_t opening = open.find(token.text[0]);
        if (opening != std::string::npos)
        {
            partners.push_back(close[opening]);
        }
        else if (close.find(token.text[0]) != std::string::npos)
        {
            if (token.text[0] != partners.back())
            {
                // Steps back so that the error is placed at the bracket; token still refers to the
                // vector's element and stays valid.
                --position;
                return fail("mismatched '" + token.text + "'");
            }
            partners.pop_back();
        }
    } while (!partners.empty());
    return true;
}

// ": NAME" or ": register(c0)" after a declaration.
bool EffectParser::skipSemantic()
{
    if (!isSymbol(":"))
        return true;
    take();
    std::string semantic;
    if (!expectName(semantic, "a semantic"))
        return false;
    return !isSymbol("(") || skipGroup();
}

bool EffectParser::skipAnnotations()
{
    if (!isSymbol("<"))
        return true;
    // A '>' inside a quoted string does not end the annotations, as a string is one token of
    // another kind.
    while (!isSymbol(">"))
    {
        if (peek().kind == EffectToken::End)
            return fail("");
        take();
    }
    take();
    return true;
}

bool EffectParser::parseStruct()
{
    take();
    std::string name;
    if (!expectName(name, "a struct name"))
        return false;
    if (!isSymbol("{"))
        return expected("'{'");
    if (!skipGroup())
        return false;
    // Known from here on, so a declaration that uses the struct must come after it.
    structNames.insert(name);
    return expectSymbol(";");
}

bool EffectParser::parseTechnique()
{
    take();
    EffectTechnique technique;
    if (peek().kind == EffectToken::Identifier)
        technique.name = take().text;
    if (!skipAnnotations() || !expectSymbol("{"))
        return false;
    while (!isSymbol("}"))
    {
        if (isWord("pass"))
        {
            if (!parsePass(technique))
                return false;
        }
        else if (isSymbol(";"))
        {
            take();
        }
        else
        {
            return expected("a pass");
        }
    }
    take();
    // Added only after the closing brace, so a technique that fails part way is not in the result.
    result.techniques.push_back(technique);
    return true;
}

bool EffectParser::parsePass(EffectTechnique& technique)
{
    take();
    std::string name;
    if (peek().kind == EffectToken::Identifier)
        name = take().text;
    if (!skipAnnotations())
        return false;
    if (!isSymbol("{"))
        return expected("'{'");
    if (!skipGroup())
        return false;
    // An unnamed pass is added with an empty name, because Effect counts its passes by this list.
    technique.passes.push_back(name);
    return true;
}

bool EffectParser::knownType(const std::string& type) const
{
    EffectParameter::Kind kind;
    UINT size;
    return builtinType(type, kind, size) || structNames.count(type) > 0;
}

bool EffectParser::parseDeclaration()
{
    bool isStatic = false;
    // take() must stand before isStatic: the other way round, a modifier after "static" would not
    // be taken and the loop would not end.
    while (peek().kind == EffectToken::Identifier && isModifier(peek().text))
        isStatic = take().text == "static" || isStatic;
    if (peek().kind != EffectToken::Identifier)
        return expected("a declaration");
    if (!knownType(peek().text))
        return fail("unknown type '" + peek().text + "'");
    std::string type = take().text;
    if (!skipAnnotations())
        return false;
    bool isFunction = false;
    for (;;)
    {
        if (!parseDeclarator(type, isStatic, isFunction))
            return false;
        // A function has read its own ';' or body, so no ';' is expected after it.
        if (isFunction)
            return true;
        if (!isSymbol(","))
            return expectSymbol(";");
        take();
    }
}

bool EffectParser::parseDeclarator(const std::string& type, bool isStatic, bool& isFunction)
{
    EffectParameter parameter;
    parameter.type = type;
    if (!expectName(parameter.name, "a name"))
        return false;
    if (isSymbol("("))
    {
        isFunction = true;
        if (!skipGroup())
            return false;
        if (!skipSemantic())
            return false;
        if (isSymbol(";"))
        {
            take();
            return true;
        }
        if (!isSymbol("{"))
            return expected("a function body");
        return skipGroup();
    }
    EffectParameter::Kind kind = EffectParameter::Object;
    UINT elementSize = 0;
    // A struct type leaves the defaults of Object and 0 in place. A type with no known size counts
    // as 1 byte per element, so its arrays are held to the limit as well.
    builtinType(type, kind, elementSize);
    // Counted in 64 bits and checked after every dimension, so no product
    // can wrap before it is refused.
    unsigned long long bytes = elementSize ? elementSize : 1;
    while (isSymbol("["))
    {
        take();
        if (peek().kind != EffectToken::Number)
            return expected("an array size");
        // Base 0 also reads hexadecimal, so "0x10" is 16. The token is only peeked at, so that a
        // refused size is reported at its own position.
        unsigned long long dimension = std::strtoull(peek().text.c_str(), nullptr, 0);
        if (dimension < 1 || dimension > maxArrayDimension)
            return fail("array dimension must be between 1 and " + std::to_string(maxArrayDimension));
        // "float4x4 m[2][3]" goes from 64 to 128 to 384 bytes.
        bytes *= dimension;
        if (declaredBytes + bytes > maxParameterBytes)
            return fail("parameters take more than " + std::to_string(maxParameterBytes) + " bytes");
        take();
        if (!expectSymbol("]"))
            return false;
    }
    declaredBytes += bytes;
    if (!skipSemantic() || !skipAnnotations())
        return false;
    if (isSymbol("="))
    {
        take();
        if (!skipInitializer())
            return false;
    }
    // Statics and struct variables count towards the byte total but are not reported, so Effect
    // has no slot for them.
    if (!isStatic && structNames.count(type) == 0)
    {
        parameter.kind = kind;
        parameter.size = elementSize ? static_cast<UINT>(bytes) : 0;
        result.parameters.push_back(parameter);
    }
    return true;
}

// Up to the ',' or ';' that ends the initializer.
bool EffectParser::skipInitializer()
{
    while (!isSymbol(",") && !isSymbol(";"))
    {
        if (peek().kind == EffectToken::End)
            return fail("");
        // Brackets are skipped whole, so the comma in "max(1, 2)" does not end the initializer.
        // The ending ',' or ';' is left for parseDeclaration, which decides by it whether another
        // name follows.
        if (isSymbol("(") || isSymbol("{") || isSymbol("["))
        {
            if (!skipGroup())
                return false;
        }
        else if (isSymbol(")") || isSymbol("}") || isSymbol("]"))
        {
            return fail("mismatched '" + peek().text + "'");
        }
        else
        {
            take();
        }
    }
    return true;
}

}   // namespace YarrimD3D9
