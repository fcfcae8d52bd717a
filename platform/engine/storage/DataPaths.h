#pragma once

#include <filesystem>
#include <string_view>

namespace Tovak::Engine {

// Where the program keeps its files: the persistent data directory (files that live between runs:
// "storage/<name>", "images/<hash>", the preferences) and the streaming-assets directory (read-only files
// that ship with the program, such as videos). The program passes both from its command line or uses the
// defaults; tests pass temporary directories. The state directory holds what the program writes about
// itself (the analytics journal, crash reports), apart from the player's data. Nothing here creates a
// directory.
class DataPaths {
public:
    DataPaths(std::filesystem::path persistentDataPath, std::filesystem::path streamingAssetsPath);

    // The XDG data home followed by the application's name: $XDG_DATA_HOME/vandrel, or
    // ~/.local/share/vandrel when XDG_DATA_HOME is unset, empty or relative.
    static std::filesystem::path DefaultPersistentDataPath(std::string_view application = "vandrel");
    // The same from given values of XDG_DATA_HOME and HOME (null for unset); without either, a
    // ".local/share" under the current directory.
    static std::filesystem::path PersistentDataPathFor(const char* xdgDataHome, const char* home,
                                                       std::string_view application);
    // The XDG state home followed by the application's name: $XDG_STATE_HOME/vandrel, or
    // ~/.local/state/vandrel when XDG_STATE_HOME is unset, empty or relative.
    static std::filesystem::path DefaultStatePath(std::string_view application = "vandrel");
    // The same from given values of XDG_STATE_HOME and HOME (null for unset); without either, a
    // ".local/state" under the current directory.
    static std::filesystem::path StatePathFor(const char* xdgStateHome, const char* home,
                                              std::string_view application);
    // "StreamingAssets" in the assets folder.
    static std::filesystem::path DefaultStreamingAssetsPath(const std::filesystem::path& assetsDirectory);

    const std::filesystem::path& PersistentDataPath() const { return persistentDataPath_; }
    const std::filesystem::path& StreamingAssetsPath() const { return streamingAssetsPath_; }

private:
    std::filesystem::path persistentDataPath_;
    std::filesystem::path streamingAssetsPath_;
};

}  // namespace Tovak::Engine
