/*
 * Takes an exclusive flock on a file in the folder without waiting for it. Construction does not
 * throw for a refused lock: it leaves the descriptor at -1 and the reason in the error text, so
 * the caller has to ask Held.
 */
#include "platform/engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Tovak::Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code made;
    // The result is not looked at, since a folder that could not be made shows up as a failed
    // open.
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path file = folder / FileName;
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "the lock file \"" + file.string() +
                 "\" cannot be opened: " + std::error_code(errno, std::generic_category()).message();
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // The message is built before the close, which may change errno.
        error_ = errno == EWOULDBLOCK ? "another program uses the data folder \"" + folder.string() + "\""
                                      : "the lock file \"" + file.string() + "\" cannot be locked: " +
                                            std::error_code(errno, std::generic_category()).message();
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock; the lock file itself stays in the folder.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace Tovak::Engine
