/*
 * Keeps sprite pictures on disk as raw files under a folder held in one static path. Read and
 * Write derive the same file path from a name and do nothing while the folder is empty, so
 * SetFolder has to come first for a picture to be kept. Write puts an eight-byte size header
 * before the pixels, and Read accepts a file only when its length and that header match the size
 * asked for.
 */
#include "platform/engine/render/DrawnSpriteCache.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/core/Console.h"

namespace Tovak::Engine::DrawnSpriteCache {

namespace {

std::filesystem::path& CurrentFolder() {
    static std::filesystem::path folder;
    return folder;
}

// "Balls/7" is kept as "Balls_7.rgba".
std::filesystem::path FileOf(std::string_view name) {
    std::string file(name);
    for (char& c : file) {
        if (c == '/' || c == '\\') {
            c = '_';
        }
    }
    return CurrentFolder() / (file + ".rgba");
}

std::uint32_t ReadWord(const unsigned char* bytes) {
    // Each byte is widened before its shift, because as an int a top byte of 128 or more shifted
    // by 24 would reach the sign bit. The bytes A0 00 00 00 give 160.
    return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[3]} << 24);
}

}  // namespace

void SetFolder(std::filesystem::path folder) {
    CurrentFolder() = std::move(folder);
}

const std::filesystem::path& Folder() {
    return CurrentFolder();
}

std::optional<std::vector<std::uint8_t>> Read(std::string_view name, int width, int height) {
    if (CurrentFolder().empty() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const std::filesystem::path file = FileOf(name);
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // Widened before the product, so that it is not worked out in int: 160 x 160 gives 102400
    // bytes and a file of 102408.
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    unsigned char header[8];
    const std::streamoff length = in.tellg();
    in.seekg(0);
    std::vector<std::uint8_t> rgba(size);
    // The length alone cannot tell 128 x 64 from 64 x 128, so the header is compared too. Each
    // read moves the stream on, so the header has to be read before the pixels.
    if (length != static_cast<std::streamoff>(size + sizeof header) ||
        !in.read(reinterpret_cast<char*>(header), sizeof header) ||
        ReadWord(header) != static_cast<std::uint32_t>(width) ||
        ReadWord(header + 4) != static_cast<std::uint32_t>(height) ||
        !in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(size))) {
        Core::Console::Warning("The kept sprite \"" + file.string() + "\" is not a " + std::to_string(width) +
                               " x " + std::to_string(height) + " picture; it is drawn again");
        return std::nullopt;
    }
    return rgba;
}

void Write(std::string_view name, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (CurrentFolder().empty()) {
        return;
    }
    const std::filesystem::path file = FileOf(name);
    // Written beside it and renamed over it, so that another run never reads half a picture.
    std::filesystem::path partial = file;
    // The process number keeps two runs that write the same sprite from sharing one partial file.
    partial += ".part" + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::create_directories(CurrentFolder(), error);
    {
        // The end of this block closes the stream, so that its last bytes are handed over before
        // the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        unsigned char header[8];
        for (int at = 0; at < 4; ++at) {
            header[at] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (8 * at));
            header[4 + at] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (8 * at));
        }
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
        if (!out) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) {
        std::filesystem::rename(partial, file, error);
    }
    if (error) {
        std::filesystem::remove(partial, error);
        Core::Console::Warning("The sprite \"" + std::string(name) + "\" cannot be kept in \"" +
                               CurrentFolder().string() + "\"");
    }
}

}  // namespace Tovak::Engine::DrawnSpriteCache
