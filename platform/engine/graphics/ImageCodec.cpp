#include "platform/engine/graphics/ImageCodec.h"

#include <cstdlib>
#include <limits>

// The one place stb's image decoder and writer are compiled: PNG and JPEG only, from memory only, and no
// picture larger than 8192 pixels a side. PNG files are written with zlib (PngEncoder.cpp); the writer is
// there for the tests' JPEG pictures.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Tovak::Engine::ImageCodec {

DecodeResult Decode(std::span<const std::uint8_t> bytes) {
    DecodeResult result;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        result.error = bytes.empty() ? "no bytes" : "too many bytes";
        return result;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        result.error = reason != nullptr ? reason : "unknown format";
        return result;
    }
    Decoded decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.rgba.assign(pixels,
                        pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    result.picture = std::move(decoded);
    return result;
}

}  // namespace Tovak::Engine::ImageCodec
