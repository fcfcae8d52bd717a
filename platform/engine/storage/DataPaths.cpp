#include "platform/engine/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace Tovak::Engine {

DataPaths::DataPaths(std::filesystem::path persistentDataPath, std::filesystem::path streamingAssetsPath)
    : persistentDataPath_(std::move(persistentDataPath)),
      streamingAssetsPath_(std::move(streamingAssetsPath)) {}

std::filesystem::path DataPaths::DefaultPersistentDataPath(std::string_view application) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) {
            home = user->pw_dir;
        }
    }
    return PersistentDataPathFor(std::getenv("XDG_DATA_HOME"), home, application);
}

std::filesystem::path DataPaths::PersistentDataPathFor(const char* xdgDataHome, const char* home,
                                                       std::string_view application) {
    // The XDG rules: a relative XDG_DATA_HOME is ignored.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / application;
    }
    const std::filesystem::path base = home != nullptr && *home != '\0' ? std::filesystem::path(home) : ".";
    return base / ".local" / "share" / application;
}

std::filesystem::path DataPaths::DefaultStreamingAssetsPath(const std::filesystem::path& assetsDirectory) {
    return assetsDirectory / "StreamingAssets";
}

}  // namespace Tovak::Engine
