#pragma once

#include <filesystem>
#include <string_view>

namespace Tovak::Engine {

// The path of a relative name inside a directory ("Audio/Sounds/click" under the assets folder), for
// names that come from outside the code. Throws std::invalid_argument when the name is empty, absolute,
// holds a NUL character or a ".." step, or names the directory itself: it can never leave the directory.
std::filesystem::path PathInside(const std::filesystem::path& directory, std::string_view name);

}  // namespace Tovak::Engine
