#pragma once

#include <filesystem>
#include <string_view>

namespace Tovak::Engine::Testing {

// The build tree's folder for the tests' headless screenshots of one subject ("round-screen", "room"):
// <build>/screenshots/<subject>, made when missing. Tests never write pictures anywhere else.
std::filesystem::path ScreenshotFolder(std::string_view subject);

}  // namespace Tovak::Engine::Testing
