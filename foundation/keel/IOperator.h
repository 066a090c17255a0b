#pragma once

#include "foundation/keel/IOperation.h"

namespace YarrimKeel
{

// Runs a set of operations; declared for completeness of the base library,
// nothing implements it.
class IOperator
{
public:
    virtual ~IOperator() {}
    virtual void addOperation(IOperation* operation) = 0;
    virtual void removeOperation(IOperation* operation) = 0;
    virtual void executeAll() = 0;
    virtual void clear() = 0;

protected:
    IOperator() {}
    IOperator(const IOperator&) {}
    IOperator& operator=(const IOperator&) { return *this; }
};

}   // namespace YarrimKeel
