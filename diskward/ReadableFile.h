#pragma once

#include <string>

namespace YarrimDiskward
{
// A regular file opened for reading, in binary mode: one open and one
// status call tell that it exists and is a file, and reads go straight
// into the caller's memory, each at its own offset.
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
    void close();

#ifdef _WIN32
    void* handle;
#else
    int descriptor;
#endif
    long long bytes;
};
}
