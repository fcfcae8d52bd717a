#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Engine {

// Whole-file reads and writes, synchronous, on the main thread. Writes replace the file atomically: the
// bytes go to a temporary file beside it (TemporaryPathOf), which is flushed to the disk and then renamed
// over the file, so that a crash leaves either the old file or the new one, never a mix. Failures throw
// IoException (naming the file and the reason); nothing is half-written.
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

    static std::string ReadAllText(const std::filesystem::path& file);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& file);
    // Creates or replaces the file (private to the user); its directory must exist.
    static void WriteAllText(const std::filesystem::path& file, std::string_view text);
    static void WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Where a write puts the new bytes before the rename: the file's path with ".tmp" added.
    static std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);

    // The regular files directly in the directory (not in its subdirectories), sorted by name; none when
    // the directory does not exist.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& directory);
    // Nothing when the file does not exist.
    static void DeleteFile(const std::filesystem::path& file);
    // Deletes the files that ListFiles gives; subdirectories and their contents stay.
    static void DeleteFilesIn(const std::filesystem::path& directory);
};

}  // namespace Tovak::Engine
