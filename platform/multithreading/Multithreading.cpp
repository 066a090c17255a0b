/*
 * Hands out one shared ThreadingService, made on the first call and destroyed at program exit.
 */
#include "foundation/mt/Multithreading.h"

#include "platform/multithreading/ThreadingService.h"

namespace YarrimMT
{

IMultithreading* Multithreading::getInstance()
{
    static ThreadingService service;
    return &service;
}

}   // namespace YarrimMT
