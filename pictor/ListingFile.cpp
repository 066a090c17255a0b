#include "pictor/ListingFile.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>

namespace YarrimPT
{
void reportUnwritableListing(const std::string& path)
{
    // Opened for appending, the file keeps what it holds until the listing
    // replaces it.
    if (std::ofstream(path, std::ios::out | std::ios::app))
        return;
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> hold(lock);
    if (reported.insert(path).second)
        std::cout << "Cannot write the listing " << path << std::endl;
}
}
