#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Event.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

// The device's small persistent map from keys to a string, a 32-bit integer or a float, kept in one JSON
// file (by default "preferences.json" in the persistent data directory), shared by every player of the
// device. Main thread only.
//
// Every change is written through to the file before the call returns (the store is small), so a value
// survives the program being killed right after; Save writes the store again, and runs by itself when the
// frame loop quits, which also retries a write that failed. A write goes to a temporary file that is
// flushed and renamed over the store, so a crash leaves the old store or the new one. A damaged file is
// reported on the console as an error, moved aside (as "<file>.damaged", or "<file>.damaged-2" and on when
// that exists) and replaced by an empty store; a temporary file left by an interrupted write is dropped.
//
//   PreferencesStore prefs(paths.PersistentDataPath() / "preferences.json", &loop);
//   prefs.SetInt("LaunchCount", prefs.GetInt("LaunchCount") + 1);
//   std::string token = prefs.GetString("ProdToken");
//   prefs.DeleteKey("ProdToken");
//
// A getter gives its default when the key is missing or holds another type; a setter replaces the value
// and its type (setting the value a key already holds writes nothing).
class PreferencesStore {
public:
    // Reads the file now (a missing file is an empty store); with a loop, saves when it quits. The loop
    // outlives the store.
    explicit PreferencesStore(std::filesystem::path file, Core::FrameLoop* loop = nullptr);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    static std::filesystem::path DefaultFile(const std::filesystem::path& persistentDataPath);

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

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void Set(std::string_view key, Value value);
    void Read();
    void SetAsideDamaged(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    // A write failed: the file is behind the values.
    bool unsaved_ = false;
    Core::FrameLoop* loop_;
    Core::EventHandlerId quitHandler_ = 0;
};

}  // namespace Tovak::Engine
