#include "diskward/ReadableFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace YarrimDiskward
{
#ifdef _WIN32
namespace
{
// The most one ReadFile call is asked for.
const long long largestRead = 1 << 30;
}

ReadableFile::ReadableFile(const std::string& path)
    // Shared with writers and deleters, as other programs may hold the file.
    : handle(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    , bytes(-1)
{
    LARGE_INTEGER status;
    if (handle == INVALID_HANDLE_VALUE)
        handle = nullptr;
    // A pipe or a device is not a file; a folder does not open at all.
    else if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &status))
        close();
    else
        bytes = status.QuadPart;
}

bool ReadableFile::exists(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           ReadableFile(path).isOpen();
}

void ReadableFile::close()
{
    if (handle)
        ::CloseHandle(handle);
    handle = nullptr;
}

bool ReadableFile::isOpen() const
{
    return handle != nullptr;
}

bool ReadableFile::readAt(char* into, long long count, long long offset)
{
    while (count > 0)
    {
        OVERLAPPED at = {};
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD read = 0;
        const DWORD asked = static_cast<DWORD>(count < largestRead ? count : largestRead);
        if (!::ReadFile(handle, into, asked, &read, &at) || read == 0)
            return false;
        into += read;
        offset += read;
        count -= read;
    }
    return true;
}
#else
ReadableFile::ReadableFile(const std::string& path)
    // Not blocking: a FIFO is refused below instead of waiting for a writer.
    : descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    , bytes(-1)
{
    struct stat status;
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)))
        close();
    if (descriptor < 0)
        return;
    bytes = status.st_size;
    // Some files, as under /proc, report a size of 0 but have contents:
    // their size is not known, and they are not taken for empty.
    char first;
    if (bytes == 0 && ::pread(descriptor, &first, 1, 0) != 0)
        bytes = -1;
}

bool ReadableFile::exists(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ReadableFile(path).isOpen();
}

void ReadableFile::close()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

bool ReadableFile::isOpen() const
{
    return descriptor >= 0;
}

bool ReadableFile::readAt(char* into, long long count, long long offset)
{
    while (count > 0)
    {
        ssize_t read = ::pread(descriptor, into, static_cast<size_t>(count), static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        into += read;
        offset += read;
        count -= read;
    }
    return true;
}
#endif

ReadableFile::~ReadableFile()
{
    close();
}

long long ReadableFile::size() const
{
    return bytes;
}
}
