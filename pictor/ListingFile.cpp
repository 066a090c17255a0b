#include "pictor/ListingFile.h"

#include <fstream>
#include <iostream>
#include <set>

namespace YarrimPT
{
void reportUnwritableListing(const std::string& path)
{
    // Opened for appending, the file keeps what it holds until the listing
    // replaces it.
    if (std::ofstream(path, std::ios::out | std::ios::app))
        return;
    static std::set<std::string> reported;
    if (reported.insert(path).second)
        std::cout << "Cannot write the listing " << path << std::endl;
}
}
