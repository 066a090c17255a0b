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

    // Whether path names a regular file that opens for reading. A missing
    // file, the usual answer, costs one status call and no open.
    static bool exists(const std::string& path);

    bool isOpen() const;
    // Found when the file was opened; -1 when it is not open or its size
    // cannot be known.
    long long size() const;
    // False on an error or where the file ends before count bytes.
    bool readAt(char* into, long long count, long long offset);

private:
    int descriptor;
    long long bytes;
};
}
