#include "platform/engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/FileDescriptor.h"
#include "platform/engine/storage/IoException.h"

namespace Tovak::Engine {

namespace {

[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path, int error) {
    throw IoException("Cannot " + what + " \"" + path.string() + "\": " + std::strerror(error));
}

[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path,
                        const std::error_code& error) {
    throw IoException("Cannot " + what + " \"" + path.string() + "\": " + error.message());
}

void SyncDirectory(const std::filesystem::path& directory) {
    Core::FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) {
        Throw("flush the directory", directory, errno);
    }
}

void WriteAtomically(const std::filesystem::path& file, const char* data, std::size_t size) {
    const std::filesystem::path temporary = Files::TemporaryPathOf(file);
    try {
        Core::FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (fd.Get() < 0) {
            Throw("create", temporary, errno);
        }
        if (const int error = fd.WriteAll(data, size); error != 0) {
            Throw("write", temporary, error);
        }
        if (::fsync(fd.Get()) != 0) {
            Throw("flush", temporary, errno);
        }
        if (const int error = fd.Close(); error != 0) {
            Throw("close", temporary, error);
        }
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            Throw("replace", file, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    const std::filesystem::path directory = file.parent_path();
    SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
}

template <class Bytes>
Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Throw("open", file, errno);
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Throw("read", file, errno);
    }
    return bytes;
}

}  // namespace

bool Files::FileExists(const std::filesystem::path& file) {
    std::error_code error;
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

std::string Files::ReadAllText(const std::filesystem::path& file) {
    return ReadAll<std::string>(file);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::filesystem::path& file) {
    const std::string bytes = ReadAll<std::string>(file);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void Files::WriteAllText(const std::filesystem::path& file, std::string_view text) {
    WriteAtomically(file, text.data(), text.size());
}

void Files::WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    WriteAtomically(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::filesystem::path Files::TemporaryPathOf(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::vector<std::filesystem::path> Files::ListFiles(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    if (!DirectoryExists(directory)) {
        return files;
    }
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statusError;
        if (entry->symlink_status(statusError).type() == std::filesystem::file_type::regular) {
            files.push_back(entry->path());
        }
    }
    if (error) {
        Throw("list", directory, error);
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Files::DeleteFile(const std::filesystem::path& file) {
    std::error_code error;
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
