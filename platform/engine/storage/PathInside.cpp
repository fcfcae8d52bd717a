/*
 * Checks a name step by step and joins the remaining steps to the directory, judging by the text
 * alone without looking at the disk.
 */
#include "platform/engine/storage/PathInside.h"

#include <stdexcept>
#include <string>

namespace Tovak::Engine {

std::filesystem::path PathInside(const std::filesystem::path& directory, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("The name " + quoted + " is not a file name");
    }
    const std::filesystem::path relative(name);
    // Joining an absolute path with "/" would drop the directory altogether.
    if (relative.has_root_name() || relative.has_root_directory()) {
        throw std::invalid_argument("The name " + quoted + " is not relative to its directory");
    }
    std::filesystem::path inside;
    for (const std::filesystem::path& step : relative) {
        // Each ".." is refused, even in "a/../b", which would end up inside.
        if (step == "..") {
            throw std::invalid_argument("The name " + quoted + " leads out of its directory");
        }
        // "Audio/./click/" becomes "Audio/click": a trailing slash yields an empty step.
        if (!step.empty() && step != ".") {
            inside /= step;
        }
    }
    // Names such as "." or "./" have no step left here.
    if (inside.empty()) {
        throw std::invalid_argument("The name " + quoted + " names no file in its directory");
    }
    return directory / inside;
}

}  // namespace Tovak::Engine
