/*
 * Reads, replaces, lists and removes whole files, turning system errors into IoException. Both
 * read functions share ReadAll, which checks the opened file's type and size before it collects
 * the bytes. Both write functions share WriteAtomically, which finds the real target behind
 * symbolic links, fills a temporary file next to it and renames that into place. The suffixes used
 * there are also what IsTemporaryOf recognises, so the naming and the recognition have to change
 * together.
 */
#include "platform/engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/core/FileDescriptor.h"
#include "platform/engine/storage/IoException.h"

namespace Tovak::Engine {

namespace {

// The error number comes in as an argument, so that building the message cannot change it first.
[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path, int error) {
    throw IoException("Cannot " + what + " \"" + path.string() + "\": " + std::strerror(error));
}

[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path,
                        const std::error_code& error) {
    throw IoException("Cannot " + what + " \"" + path.string() + "\": " + error.message());
}

// A rename is an entry in the directory, not in the file, so it survives a power loss only after
// the directory itself is flushed.
void SyncDirectory(const std::filesystem::path& directory) {
    Core::FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // When the open failed, fsync is not called, so errno still belongs to the call that failed.
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) {
        Throw("flush the directory", directory, errno);
    }
}

// The unique part must end in six X characters, which mkostemp requires and replaces.
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view UniqueSuffix = "-XXXXXX";
// As the kernel follows symbolic links.
constexpr int MaxLinks = 40;

// Where a write to the file lands: the file itself, or the final target of the symbolic links it is. The
// target must be a regular file or absent.
std::filesystem::path WriteTarget(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            // An absent target is fine: the write will create it, also at the end of a dangling
            // link.
            if (errno == ENOENT) {
                return target;
            }
            Throw("write", file, errno);
        }
        if (S_ISREG(status.st_mode)) {
            return target;
        }
        if (!S_ISLNK(status.st_mode)) {
            throw IoException("Cannot write \"" + file.string() + "\": it is not a regular file");
        }
        // Up to 40 links are followed; if the path reached after them is yet another link, the
        // chain is taken for a loop.
        if (links == MaxLinks) {
            Throw("write", file, ELOOP);
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            Throw("write", file, error);
        }
        // A relative link counts from the folder the link is in, not from the current directory:
        // "a/prefs.json" linking to "../b/prefs.json" leads to "a/../b/prefs.json".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

void WriteAtomically(const std::filesystem::path& file, const char* data, std::size_t size) {
    const std::filesystem::path target = WriteTarget(file);
    // The temporary file goes into the target's folder because rename works only within one file
    // system, and the target of a link may be on another one.
    std::string temporary = target.string();
    temporary.append(TemporarySuffix).append(UniqueSuffix);
    // Created exclusively, private to the user (0600).
    Core::FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        Throw("create a temporary file for", file, errno);
    }
    try {
        if (const int error = fd.WriteAll(data, size); error != 0) {
            Throw("write", temporary, error);
        }
        // The bytes must reach the disk before the rename. Otherwise a crash could leave the new
        // name on a file whose content was never written.
        if (::fsync(fd.Get()) != 0) {
            Throw("flush", temporary, errno);
        }
        // Closing can still report a write error, so it is checked while the old file is in place.
        if (const int error = fd.Close(); error != 0) {
            Throw("close", temporary, error);
        }
        // This is the last step inside the try, so the unlink below never runs once the temporary
        // name has become the target.
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            Throw("replace", file, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    const std::filesystem::path directory = target.parent_path();
    // A failure here is thrown after the replacement, so the exception does not mean that the old
    // content is still there. A bare file name has an empty parent, which stands for the current
    // directory.
    SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
}

template <class Bytes>
Bytes ReadAll(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; the type is checked before any read.
    Core::FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        Throw("open", file, errno);
    }
    struct stat status {};
    // The check is made on the open descriptor, not on the path, so it holds for the very file
    // that is read even if the path is replaced meanwhile.
    if (::fstat(fd.Get(), &status) != 0) {
        Throw("open", file, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw IoException("Cannot read \"" + file.string() + "\": it is not a regular file");
    }
    const auto tooLarge = [&] {
        throw FileTooLargeException("Cannot read \"" + file.string() + "\": it holds more than " +
                                    std::to_string(maxBytes) + " bytes");
    };
    // Refuses by the reported size first, before memory is reserved for the content.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        tooLarge();
    }
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        // A signal interrupted the read before any byte came; the same read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Throw("read", file, errno);
        }
        // Only a read of zero bytes ends the loop; a short read just leads to another one.
        if (got == 0) {
            return bytes;
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) {
            // The bytes held never exceed maxBytes, so the subtraction above cannot wrap. With a
            // limit of 10 and 8 bytes held, a read of 3 is more than the 2 left and is refused.
            tooLarge();
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

}  // namespace

bool Files::FileExists(const std::filesystem::path& file) {
    std::error_code error;
    // The error is dropped, so a path that cannot be examined counts as no file, just like a
    // missing one. Symbolic links are followed.
    return std::filesystem::is_regular_file(file, error);
}

bool Files::DirectoryExists(const std::filesystem::path& directory) {
    std::error_code error;
    return std::filesystem::is_directory(directory, error);
}

void Files::CreateDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Throw("create the directory", directory, error);
    }
}

std::string Files::ReadAllText(const std::filesystem::path& file, std::size_t maxBytes) {
    return ReadAll<std::string>(file, maxBytes);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::filesystem::path& file, std::size_t maxBytes) {
    return ReadAll<std::vector<std::uint8_t>>(file, maxBytes);
}

void Files::WriteAllText(const std::filesystem::path& file, std::string_view text) {
    WriteAtomically(file, text.data(), text.size());
}

void Files::WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    WriteAtomically(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate) {
    // The folders are compared as written, without looking at the disk: "./a" and "a" have
    // different parents here.
    if (candidate.parent_path() != file.parent_path()) {
        return false;
    }
    const std::string name = file.filename().string() + std::string(TemporarySuffix);
    const std::string other = candidate.filename().string();
    // For "p.json" the prefix "p.json.tmp" has 10 characters, so a unique name has 17, with a dash
    // at index 10. The six characters after the dash are not examined.
    return other == name || (other.size() == name.size() + UniqueSuffix.size() && other.starts_with(name) &&
                             other[name.size()] == '-');
}

std::vector<std::filesystem::path> Files::LeftoverTemporaryFiles(const std::filesystem::path& file) {
    const std::filesystem::path directory = file.parent_path();
    std::vector<std::filesystem::path> leftovers;
    for (const std::filesystem::path& candidate : ListFiles(directory.empty() ? "." : directory)) {
        // Listing "." gives "./name", whose parent differs from the empty parent of a bare file
        // name. Taking the file name alone makes the two comparable.
        const std::filesystem::path beside = directory.empty() ? candidate.filename() : candidate;
        if (IsTemporaryOf(file, beside)) {
            leftovers.push_back(beside);
        }
    }
    return leftovers;
}

std::vector<std::filesystem::path> Files::ListFiles(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    if (!DirectoryExists(directory)) {
        return files;
    }
    std::error_code error;
    // A failing increment sets the error, which ends the loop and is thrown below, so a listing
    // cut short is not passed off as complete.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statusError;
        // The entry's own type counts, so a link to a regular file is left out. An entry whose
        // status cannot be read is skipped without failing the listing.
        if (entry->symlink_status(statusError).type() == std::filesystem::file_type::regular) {
            files.push_back(entry->path());
        }
    }
    if (error) {
        Throw("list", directory, error);
    }
    // A directory iterator promises no order.
    std::sort(files.begin(), files.end());
    return files;
}

std::filesystem::path Files::MoveAside(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path aside = file;
    aside += suffix;
    std::error_code error;
    // A rename would silently replace an existing file, so a free name is sought first. With the
    // suffix ".damaged" the tries are "p.json.damaged", "p.json.damaged-2", "p.json.damaged-3".
    // Links are not followed, so a dangling one also counts as taken.
    for (int copy = 2;
         std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found;
         ++copy) {
        aside = file;
        aside += std::string(suffix) + "-" + std::to_string(copy);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Throw("move aside", file, error);
    }
    return aside;
}

void Files::DeleteFile(const std::filesystem::path& file) {
    std::error_code error;
    // Removing a missing file sets no error, which is why absence passes quietly.
    std::filesystem::remove(file, error);
    if (error) {
        Throw("delete", file, error);
    }
}

void Files::DeleteFilesIn(const std::filesystem::path& directory) {
    for (const std::filesystem::path& file : ListFiles(directory)) {
        DeleteFile(file);
    }
}

}  // namespace Tovak::Engine
