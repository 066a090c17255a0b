/*
 * The unit IOperator takes in; execute() has no arguments, so an implementation carries its own.
 */
#pragma once

namespace YarrimKeel
{

class IOperation
{
public:
    virtual ~IOperation() {}
    virtual void execute() = 0;

protected:
    IOperation() {}
    IOperation(const IOperation&) {}
    IOperation& operator=(const IOperation&) { return *this; }
};

}   // namespace YarrimKeel
