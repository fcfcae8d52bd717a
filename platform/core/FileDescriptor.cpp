/*
 * Writes through and closes an owned POSIX descriptor, reporting failures as errno values.
 */
#include "platform/core/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace Tovak::Core {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int FileDescriptor::WriteAll(const void* data, std::size_t size) const {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, next, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A zero-byte write sets no errno, and a stale 0 returned here would read as success.
            if (written == 0) {
                errno = EIO;
            }
            return errno;
        }
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int FileDescriptor::Close() {
    const int result = ::close(fd_);
    // Cleared even after a failed close, so the destructor does not close the same number again.
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

}  // namespace Tovak::Core
