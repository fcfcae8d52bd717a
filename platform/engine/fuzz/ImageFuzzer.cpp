// Decodes arbitrary bytes as a picture: a result is either an error or RGBA pixels of the size it
// states, within the decoder's limits.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/graphics/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace ImageCodec = Tovak::Engine::ImageCodec;
    const ImageCodec::DecodeResult result = ImageCodec::Decode(std::span<const std::uint8_t>(data, size));
    if (result.picture) {
        const auto& picture = *result.picture;
        if (picture.width < 1 || picture.height < 1 ||
            picture.width > static_cast<int>(ImageCodec::MaxSide) ||
            picture.height > static_cast<int>(ImageCodec::MaxSide) ||
            picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
            __builtin_trap();
        }
    } else if (result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
