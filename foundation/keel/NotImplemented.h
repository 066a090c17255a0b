#pragma once

#include <stdexcept>

namespace YarrimKeel
{

// What an operation that a class does not provide throws.
[[noreturn]] inline void throwNotImplemented()
{
    throw std::logic_error("The method or operation is not implemented.");
}

}   // namespace YarrimKeel
