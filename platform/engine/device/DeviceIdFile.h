#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tovak::Engine {

// The device's unique id: 32 lower-case hexadecimal digits from the system's random source, made once per
// install and kept in a file of the app's data directory.
std::string NewDeviceId();
bool IsDeviceId(std::string_view text);

// The id kept in the file (its first line; a CR line end and upper-case digits read as the same id). When
// the file is missing, or is damaged (unreadable, empty, or of another form: a warning that says which),
// the damaged file is moved aside (as "<file>.damaged") and a new id is written there (atomically, see
// Files) and returned; when it cannot be written, the new id is still returned with an error logged, and
// lasts for this run.
std::string LoadOrCreateDeviceId(const std::filesystem::path& file);

}  // namespace Tovak::Engine
