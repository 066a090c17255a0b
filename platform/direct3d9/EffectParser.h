#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "platform/direct3d9/EffectDescription.h"
#include "platform/direct3d9/EffectTokenizer.h"

namespace YarrimD3D9
{

// Reads the outline of an HLSL effect text: parameter declarations,
// structs, functions (whose bodies are skipped, not compiled) and
// techniques with their passes.
class EffectParser
{
public:
    // Bounds that keep a hostile text from claiming gigabytes: each array
    // dimension, and the bytes of all declarations together.
    static const unsigned long long maxArrayDimension = 65536;
    static const unsigned long long maxParameterBytes = 16u << 20;

    // False when the text cannot be read as an effect; error() then holds
    // the compile errors.
    bool parse(const char* text, std::size_t length);
    const EffectDescription& description() const { return result; }
    const std::string& error() const { return message; }

private:
    const EffectToken& peek() const { return tokens->at(position); }
    const EffectToken& take() { return tokens->at(position++); }
    bool isSymbol(const char* symbol) const;
    bool isWord(const char* word) const;
    // Fails at the current token; an empty what names the token.
    bool fail(const std::string& what);
    bool expected(const std::string& what);
    bool expectSymbol(const char* symbol);
    bool expectName(std::string& name, const char* what);

    bool skipGroup();
    bool skipSemantic();
    bool skipAnnotations();
    bool parseStruct();
    bool parseTechnique();
    bool parsePass(EffectTechnique& technique);
    bool parseDeclaration();
    bool parseDeclarator(const std::string& type, bool isStatic, bool& isFunction);
    bool skipInitializer();
    bool knownType(const std::string& type) const;

    const std::vector<EffectToken>* tokens = nullptr;
    std::size_t position = 0;
    std::set<std::string> structNames;
    unsigned long long declaredBytes = 0;
    EffectDescription result;
    std::string message;
};

}   // namespace YarrimD3D9
