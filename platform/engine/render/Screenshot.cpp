/*
 * Turns a target's pixels into a PNG file and makes the numbered names for files of single frames.
 * Write passes the pixels through the encoder to the disk and stops with false at the first step
 * that fails.
 */
#include "platform/engine/render/Screenshot.h"

#include <cstdio>
#include <exception>

#include "platform/core/Console.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/render/IRenderTarget.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Engine::Screenshot {

namespace {

constexpr std::string_view FramePlaceholder = "{frame}";

}  // namespace

bool Write(const IRenderTarget& target, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> pixels = target.ReadPixels();
    if (pixels.empty()) {
        return false;
    }
    const std::vector<std::uint8_t> png =
        ImageCodec::EncodePng(target.PixelWidth(), target.PixelHeight(), pixels);
    if (png.empty()) {
        Core::Console::Error("The frame could not be encoded as PNG for \"" + file.string() + "\"");
        return false;
    }
    // A std::exception from making the folders or from writing ends here as a console line and
    // false, so it does not reach the caller.
    try {
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
        Files::WriteAllBytes(file, png);
    } catch (const std::exception& error) {
        Core::Console::Error("The screenshot \"" + file.string() +
                             "\" could not be written: " + error.what());
        return false;
    }
    return true;
}

bool IsPattern(const std::string& pattern) {
    return pattern.find(FramePlaceholder) != std::string::npos;
}

std::filesystem::path ForFrame(const std::string& pattern, long long frame) {
    const std::size_t at = pattern.find(FramePlaceholder);
    if (at == std::string::npos) {
        return pattern;
    }
    char digits[32];
    // Pads to at least five digits: frame 42 gives 00042, while 1234567 stays whole. 32 bytes hold
    // the longest long long.
    std::snprintf(digits, sizeof digits, "%05lld", frame);
    std::string path;
    std::size_t from = 0;
    // Searches the pattern, not the path being built: "a{frame}b{frame}" with frame 7 adds a00007,
    // then b00007, and the return adds what is left.
    for (std::size_t found = at; found != std::string::npos; found = pattern.find(FramePlaceholder, from)) {
        path.append(pattern, from, found - from).append(digits);
        from = found + FramePlaceholder.size();
    }
    return path.append(pattern, from);
}

}  // namespace Tovak::Engine::Screenshot
