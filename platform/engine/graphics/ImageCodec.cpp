#include "platform/engine/graphics/ImageCodec.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "platform/engine/graphics/PictureDecoders.h"

// The one place stb's writer is compiled, for the tests' JPEG pictures (it never sees bytes from outside);
// PNG files are written with zlib (PngEncoder.cpp).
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

}  // namespace Tovak::Engine::ImageCodec
