#pragma once

#include <filesystem>
#include <string>

namespace Tovak::Engine {

class IRenderTarget;

namespace Screenshot {

// Writes what the target drew last (since its last Present) as a PNG file; false, with a console error,
// when the pixels cannot be read or the file cannot be written.
bool Write(const IRenderTarget& target, const std::filesystem::path& file);
// The path of a frame for a pattern: every "{frame}" in it is replaced by the frame's number, five digits
// with leading zeros; a path without it is taken as it is.
std::filesystem::path ForFrame(const std::string& pattern, long long frame);
// Whether the pattern names one file per frame.
bool IsPattern(const std::string& pattern);

}  // namespace Screenshot

}  // namespace Tovak::Engine
