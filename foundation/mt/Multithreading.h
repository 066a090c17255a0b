#pragma once

namespace YarrimMT
{

class IMultithreading;

class Multithreading
{
public:
    // The process-wide service, built on the first call; it lives until the
    // process ends and then releases every worker it handed out.
    static IMultithreading* getInstance();
};

}   // namespace YarrimMT
