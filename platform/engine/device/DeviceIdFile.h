#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tovak::Engine {

// The device's unique id: 32 lower-case hexadecimal digits from the system's random source, made once per
// install and kept in a file of the app's data directory.
std::string NewDeviceId();
bool IsDeviceId(std::string_view text);

// The id kept in the file. When the file is missing, or holds something else (a warning), a new id is
// written there (through a temporary file, so a crash leaves the old file or the new one) and returned;
// when it cannot be written, the new id is still returned with an error logged, and lasts for this run.
std::string LoadOrCreateDeviceId(const std::filesystem::path& file);

}  // namespace Tovak::Engine
