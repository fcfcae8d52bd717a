#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/graphics/ImageCodec.h"

namespace Tovak::Engine::ImageCodec::Detail {

// The decoders behind Decode, each for bytes that start with its format's signature: libpng and
// libjpeg-turbo, with the limits of ImageCodec checked from the header before any pixel is decoded.
DecodeResult DecodePng(std::span<const std::uint8_t> bytes);
DecodeResult DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace Tovak::Engine::ImageCodec::Detail
