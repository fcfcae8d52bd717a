#include "platform/engine/graphics/ImageCodec.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "platform/engine/graphics/PictureDecoders.h"

// The one place stb's PNG writer is compiled (it never sees bytes from outside).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Tovak::Engine::ImageCodec {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

DecodeResult Decode(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
        return Detail::DecodePng(bytes);
    }
    if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) {
        return Detail::DecodeJpeg(bytes);
    }
    DecodeResult result;
    result.error = bytes.empty() ? "no bytes" : "it is neither PNG nor JPEG";
    return result;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(rgba.data(), width * 4, width, height, 4, &length);
    if (png == nullptr) {
        return {};
    }
    std::vector<std::uint8_t> encoded(png, png + length);
    STBIW_FREE(png);
    return encoded;
}

}  // namespace Tovak::Engine::ImageCodec
