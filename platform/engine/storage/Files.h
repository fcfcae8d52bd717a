#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Engine {

// Whole-file reads and writes, synchronous, on the main thread. Failures throw IoException (naming the file
// and the reason); nothing is half-written.
//
// A read opens the file without blocking and takes it only when it is a regular file (through symbolic
// links), so a FIFO or a device in a file's place is an error, not a hang.
//
// A write replaces the file atomically: the bytes go to a new temporary file beside it, under a unique
// name ("<name>.tmp-XXXXXX", made by mkstemp), which is flushed to the disk and then renamed over the file,
// so that a crash leaves either the old file or the new one, never a mix, and two programs writing at once
// never share a temporary file. The destination is a regular file or absent: a directory, FIFO or device
// there is refused. A symbolic link is written through: its target gets the new bytes and the link stays.
//
//   const auto file = PathInside(paths.PersistentDataPath() / "storage", name);
//   Files::WriteAllText(file, json);
//   std::string text = Files::ReadAllText(file);
class Files {
public:
    static bool FileExists(const std::filesystem::path& file);
    static bool DirectoryExists(const std::filesystem::path& directory);
    // Makes the directory and its missing parents; nothing when it exists.
    static void CreateDirectory(const std::filesystem::path& directory);

    static constexpr std::size_t NoLimit = static_cast<std::size_t>(-1);
    // Throws FileTooLargeException when the file holds more than maxBytes.
    static std::string ReadAllText(const std::filesystem::path& file, std::size_t maxBytes = NoLimit);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& file,
                                                  std::size_t maxBytes = NoLimit);
    // Creates or replaces the file (private to the user); its directory must exist.
    static void WriteAllText(const std::filesystem::path& file, std::string_view text);
    static void WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Whether the path is one of the temporary files a write to the file makes ("<name>.tmp-XXXXXX", or
    // "<name>.tmp" from earlier versions).
    static bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate);
    // The regular files beside the file that writes to it left behind (an interrupted write, a crash).
    // Only a program that holds the folder's lock may delete them: another program's write in progress
    // looks the same.
    static std::vector<std::filesystem::path> LeftoverTemporaryFiles(const std::filesystem::path& file);

    // The regular files directly in the directory (not in its subdirectories), sorted by name; none when
    // the directory does not exist.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& directory);
    // Renames the file to "<file><suffix>", or "<file><suffix>-2" and on when that exists, so that it is
    // kept for a person to look at; the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix);
    // Nothing when the file does not exist.
    static void DeleteFile(const std::filesystem::path& file);
    // Deletes the files that ListFiles gives; subdirectories and their contents stay.
    static void DeleteFilesIn(const std::filesystem::path& directory);
};

}  // namespace Tovak::Engine
