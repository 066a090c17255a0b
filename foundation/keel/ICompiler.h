/*
 * Interface whose virtual destructor lets an implementation be deleted through an ICompiler
 * pointer after compile().
 */
#pragma once

namespace YarrimKeel
{

class ICompiler
{
public:
    virtual ~ICompiler() {}
    virtual void compile() = 0;

protected:
    ICompiler() {}
    ICompiler(const ICompiler&) {}
    ICompiler& operator=(const ICompiler&) { return *this; }
};

}   // namespace YarrimKeel
