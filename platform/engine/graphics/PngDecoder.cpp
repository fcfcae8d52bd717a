#include <png.h>

#include <string>

#include "platform/engine/graphics/PictureDecoders.h"

namespace Tovak::Engine::ImageCodec::Detail {

DecodeResult DecodePng(std::span<const std::uint8_t> bytes) {
    DecodeResult result;
    // libpng's simplified reader: all errors come back in the image's own message, so it is safe on any
    // thread, and any bit depth, palette or interlacing comes out as 8-bit RGBA.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&](const std::string& why) {
        result.error = why;
        png_image_free(&image);
        return result;
    };
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return fail(std::string("the PNG is damaged: ") + image.message);
    }
    if (image.width < 1 || image.height < 1 || image.width > MaxSide || image.height > MaxSide) {
        return fail("the PNG is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    " pixels, larger than " + std::to_string(MaxSide) + " x " + std::to_string(MaxSide));
    }
    image.format = PNG_FORMAT_RGBA;
    Decoded decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr) == 0) {
        return fail(std::string("the PNG is damaged: ") + image.message);
    }
    png_image_free(&image);
    result.picture = std::move(decoded);
    return result;
}

}  // namespace Tovak::Engine::ImageCodec::Detail
