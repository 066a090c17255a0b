#pragma once

#include <string>

namespace YarrimDiskward
{
// A regular file opened for reading by its descriptor: one open and one
// status call tell that it exists and is a file, and reads go straight
// into the caller's memory.
class ReadableFile
{
public:
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool isOpen() const;
    // Found by seeking to the end, as a stream does; -1 where the file
    // cannot tell it.
    long long size();
    // False on an error or where the file ends before count bytes.
    bool readAt(char* into, long long count, long long offset);

private:
    int descriptor;
};
}
