#pragma once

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

// Decodes a PNG or JPEG picture to RGBA; the error says why when it cannot. Safe on any thread.
struct DecodeResult {
    std::optional<Decoded> picture;
    std::string error;
};
DecodeResult Decode(std::span<const std::uint8_t> bytes);
// Encodes RGBA rows from the top down as PNG; empty when the sizes do not fit the bytes.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace Tovak::Engine::ImageCodec
