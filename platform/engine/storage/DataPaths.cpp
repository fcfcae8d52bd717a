/*
 * Works out directory paths and leaves the directories themselves alone. The Default functions for
 * data and state read the environment and hand the values to their For counterparts, which depend
 * on their arguments alone. Both end in the same XDG rule and differ only in the variable and in
 * the folder under ".local".
 */
#include "platform/engine/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace Tovak::Engine {

DataPaths::DataPaths(std::filesystem::path persistentDataPath, std::filesystem::path streamingAssetsPath)
    : persistentDataPath_(std::move(persistentDataPath)),
      streamingAssetsPath_(std::move(streamingAssetsPath)) {}

namespace {

// An unset or empty HOME falls back to the user database. The result may still be null or empty,
// which XdgPath handles, and it points into storage of the C library, so it is for use at once,
// not for keeping.
const char* HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) {
            home = user->pw_dir;
        }
    }
    return home;
}

// The XDG rules: the variable's directory when it is absolute (a relative one is ignored), else the
// fallback under the home directory.
std::filesystem::path XdgPath(const char* variable, const char* home, std::string_view fallback,
                              std::string_view application) {
    // An empty path is not absolute, so an empty variable takes the fallback as well.
    if (variable != nullptr && std::filesystem::path(variable).is_absolute()) {
        return std::filesystem::path(variable) / application;
    }
    const std::filesystem::path base = home != nullptr && *home != '\0' ? std::filesystem::path(home) : ".";
    // Home "/home/user", fallback "share" and application "vandrel" give
    // "/home/user/.local/share/vandrel".
    return base / ".local" / fallback / application;
}

}  // namespace

std::filesystem::path DataPaths::DefaultPersistentDataPath(std::string_view application) {
    return PersistentDataPathFor(std::getenv("XDG_DATA_HOME"), HomeDirectory(), application);
}

std::filesystem::path DataPaths::PersistentDataPathFor(const char* xdgDataHome, const char* home,
                                                       std::string_view application) {
    return XdgPath(xdgDataHome, home, "share", application);
}

std::filesystem::path DataPaths::DefaultStatePath(std::string_view application) {
    return StatePathFor(std::getenv("XDG_STATE_HOME"), HomeDirectory(), application);
}

std::filesystem::path DataPaths::StatePathFor(const char* xdgStateHome, const char* home,
                                              std::string_view application) {
    return XdgPath(xdgStateHome, home, "state", application);
}

std::filesystem::path DataPaths::DefaultStreamingAssetsPath(const std::filesystem::path& assetsDirectory) {
    return assetsDirectory / "StreamingAssets";
}

}  // namespace Tovak::Engine
