#include "diskward/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace YarrimDiskward
{
ReadableFile::ReadableFile(const std::string& path)
    // Not blocking: a FIFO is refused below instead of waiting for a writer.
    : descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    , bytes(-1)
{
    struct stat status;
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)))
    {
        ::close(descriptor);
        descriptor = -1;
    }
    // Some files, as under /proc, have a size of 0 but contents: for those
    // the seek to the end says whether the size can be known at all.
    if (descriptor >= 0)
        bytes = status.st_size > 0 ? static_cast<long long>(status.st_size)
                                   : static_cast<long long>(::lseek(descriptor, 0, SEEK_END));
}

bool ReadableFile::exists(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ReadableFile(path).isOpen();
}

ReadableFile::~ReadableFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool ReadableFile::isOpen() const
{
    return descriptor >= 0;
}

long long ReadableFile::size() const
{
    return bytes;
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
}
