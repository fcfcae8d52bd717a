#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tovak::Engine::ImageCodec {

struct Decoded {
    int width = 0;
    int height = 0;
    // Rows from the top down, four bytes a pixel.
    std::vector<std::uint8_t> rgba;
};

// The largest picture decoded, in pixels a side: a larger one is refused from its header, before its pixels
// take any memory (at most 64 MB of RGBA).
inline constexpr std::uint32_t MaxSide = 4096;
// The largest picture file read from the disk.
inline constexpr std::size_t MaxFileBytes = 64 << 20;

// Decodes a PNG (libpng) or JPEG (libjpeg-turbo) picture to RGBA; the error says why when it cannot, in
// one line. Made for bytes from outside: damaged, truncated or hostile pictures give an error. Safe on
// any thread.
struct DecodeResult {
    std::optional<Decoded> picture;
    std::string error;
};
DecodeResult Decode(std::span<const std::uint8_t> bytes);
// Encodes RGBA rows from the top down as PNG; empty when the sizes do not fit the bytes.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace Tovak::Engine::ImageCodec
