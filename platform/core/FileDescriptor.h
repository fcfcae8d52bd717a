#pragma once

#include <cstddef>

namespace Tovak::Core {

// Owns a POSIX file descriptor and closes it when it goes out of scope. A negative descriptor (a failed
// open) owns nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Writes all the bytes, going on after interrupted or partial writes; 0, or the error that stopped it
    // (errno is left at that error too).
    int WriteAll(const void* data, std::size_t size) const;
    // Closes now; 0, or the error of the close (a failed close may mean that the last writes were lost).
    int Close();

private:
    int fd_;
};

}  // namespace Tovak::Core
