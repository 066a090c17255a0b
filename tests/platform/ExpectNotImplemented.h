/*
 * Runs a list of callables in turn and records a test failure for each that returns normally or
 * throws a std::logic_error with another message; other exceptions pass to the caller.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

// Each call must throw the library's not-implemented error.
inline void expectNotImplemented(const std::vector<std::function<void()>>& calls)
{
    for (size_t i = 0; i < calls.size(); ++i)
    {
        try
        {
            calls[i]();
            ADD_FAILURE() << "call " << i << " threw nothing";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ("The method or operation is not implemented.", error.what()) << "call " << i;
        }
    }
}
