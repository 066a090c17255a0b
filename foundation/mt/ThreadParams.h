#pragma once

namespace YarrimMT
{

// What a worker runs: entry(param).
struct ThreadParams
{
    unsigned (*entry)(void* param);
    void* param;
};

}   // namespace YarrimMT
