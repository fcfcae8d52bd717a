#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tovak::Engine {

// An advisory lock (flock) on the file "data.lock" in a data folder, held while the object lives, so
// that two programs started on one folder know of each other: the one that holds the lock owns the
// folder's files, the other must not write them. The folder is made when it is missing. The lock goes
// with the process, so a program that crashed never leaves the folder locked.
class FolderLock {
public:
    static constexpr std::string_view FileName = "data.lock";

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why the lock is not held ("another program holds ..." or the system's error); empty when held.
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace Tovak::Engine
