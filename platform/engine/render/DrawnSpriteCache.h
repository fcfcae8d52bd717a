#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Tovak::Engine::DrawnSpriteCache {

// The pictures of drawn sprites kept on disk between runs, so that a start-up reads them instead of
// painting them: one file per sprite (its width and height as two 32-bit little-endian numbers, then its
// RGBA rows from the top down) in a folder that the caller names after the style table's version. No folder
// (the default, and what tests use) keeps nothing. Main thread only.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

// The sprite's pixels when a file of its name holds a picture of that size; a file that does not is
// reported on the console and left to be written anew.
std::optional<std::vector<std::uint8_t>> Read(std::string_view name, int width, int height);
// Keeps the pixels (a failure is reported on the console and otherwise ignored).
void Write(std::string_view name, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace Tovak::Engine::DrawnSpriteCache
