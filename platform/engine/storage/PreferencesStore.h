#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Event.h"
#include "platform/engine/storage/FolderLock.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

// The device's small persistent map from keys to a string, a 32-bit integer or a float, kept in one JSON
// file (by default "preferences.json" in the persistent data directory), shared by every player of the
// device. Main thread only.
//
// Every change is written through to the file before the call returns (the store is small), so a value
// survives the program being killed right after; Save writes the store again. When the frame loop quits the
// store is saved unless the file is still the one it last read or wrote (the same file, size and time of
// change), which holds its values already; so the save at quit retries a write that failed and puts back a
// file removed or replaced meanwhile. A write goes to a temporary file that is flushed and renamed over the
// store (Files), so a crash leaves the old store or the new one.
//
// The store takes the lock of its folder (FolderLock). A second program on the same folder reads the
// file but keeps its changes in memory only: it says so on the console once, and its saves are refused.
// Only the holder of the lock drops temporary files left by interrupted writes, and moves damaged files.
//
// A file larger than MaxFileBytes, nested deeper than MaxDepth, not JSON or not of this format is damaged:
// it is moved aside first (as "<file>.damaged", or "<file>.damaged-2" and on when that exists), then
// reported as an error, and the store starts empty. An entry that does not read (a wrong type, an int out
// of range, a float beyond single precision) costs that entry only: the others are kept, the key is
// named in a warning, the file is moved aside the same way and the store is saved without the entry.
// Messages name the key, the place and the kind of fault, never a stored value.
//
// A file that is there but cannot be read (no permission, a directory, a FIFO, a device) is never
// replaced: the store starts empty in memory with an error line, and its saves are refused.
//
//   PreferencesStore prefs(paths.PersistentDataPath() / "preferences.json", &loop);
//   prefs.SetInt("LaunchCount", prefs.GetInt("LaunchCount") + 1);
//   std::string token = prefs.GetString("ProdToken");
//   prefs.DeleteKey("ProdToken");
//
// A getter gives its default when the key is missing or holds another type; a setter replaces the value
// and its type (setting the value a key already holds writes nothing). A text that is not UTF-8 is saved
// with U+FFFD in place of its bad bytes.
class PreferencesStore {
public:
    // Reads the file now (a missing file is an empty store); with a loop, saves when it quits. The loop
    // outlives the store.
    explicit PreferencesStore(std::filesystem::path file, Core::FrameLoop* loop = nullptr);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    static std::filesystem::path DefaultFile(const std::filesystem::path& persistentDataPath);
    // The largest file read, and the deepest nesting of arrays and objects in it.
    static constexpr std::size_t MaxFileBytes = 4 << 20;
    static constexpr int MaxDepth = 32;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file now; a failure is reported on the console and the values stay.
    void Save();
    // False when the store keeps its changes in memory only: another program holds the folder, or the
    // file is there and cannot be read. ReadOnlyReason says why.
    bool Writable() const { return readOnlyReason_.empty(); }
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::string, std::int32_t, float>;
    // What tells one state of the file from another without reading it.
    struct FileStamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t changedSeconds = 0;
        std::int64_t changedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> StampOf(const std::filesystem::path& file);

    void Set(std::string_view key, Value value);
    void Read();
    void DropLeftovers();
    void ReportDamaged(const std::string& reason);

    std::filesystem::path file_;
    FolderLock lock_;
    std::string readOnlyReason_;
    bool refusalReported_ = false;
    std::map<std::string, Value, std::less<>> values_;
    // A write failed: the file is behind the values.
    bool unsaved_ = false;
    // The file as the store last read or wrote it with its values; nothing when the file may differ.
    std::optional<FileStamp> known_;
    Core::FrameLoop* loop_;
    Core::EventHandlerId quitHandler_ = 0;
};

}  // namespace Tovak::Engine
