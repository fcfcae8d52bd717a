// PNG writing through zlib at its fastest level: a frame of 1080 x 1920 is written in a few tens of
// milliseconds, where a thorough compression takes ten times as long for a file a little smaller.

#include <zlib.h>

#include <array>
#include <cstring>
#include <limits>

#include "platform/engine/graphics/ImageCodec.h"

namespace Tovak::Engine::ImageCodec {

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A chunk: its length, its type and data, and the CRC of both.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const auto crc = crc32(0, out.data() + start, static_cast<uInt>(size + 4));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    // Each row after a filter byte: "up" (the difference from the row above), cheap and good on pictures
    // of flat areas.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const auto rows = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> filtered((stride + 1) * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* to = filtered.data() + (stride + 1) * y;
        const std::uint8_t* row = rgba.data() + stride * y;
        if (y == 0) {
            to[0] = 0;
            std::memcpy(to + 1, row, stride);
            continue;
        }
        to[0] = 2;
        const std::uint8_t* above = row - stride;
        for (std::size_t x = 0; x < stride; ++x) {
            to[1 + x] = static_cast<std::uint8_t>(row[x] - above[x]);
        }
    }
    if (filtered.size() > std::numeric_limits<uLong>::max()) {
        return {};
    }
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_BEST_SPEED) != Z_OK) {
        return {};
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(packedSize + 64);
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packedSize);
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace Tovak::Engine::ImageCodec
