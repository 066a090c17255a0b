/*
 * parse() takes and returns nothing, so an implementation holds its input and result.
 */
#pragma once

namespace YarrimKeel
{

class IParser
{
public:
    virtual ~IParser() {}
    virtual void parse() = 0;

protected:
    IParser() {}
    IParser(const IParser&) {}
    IParser& operator=(const IParser&) { return *this; }
};

}   // namespace YarrimKeel
