// PNG writing through zlib at its fastest level: a frame of 1080 x 1920 is written in a few tens of
// milliseconds, where a thorough compression takes ten times as long for a file a little smaller. The rows
// are filtered and compressed in one pass, a row at a time, straight into the file's bytes.

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/engine/graphics/ImageCodec.h"

namespace Tovak::Engine::ImageCodec {

namespace {

enum Filter : std::uint8_t { None = 0, Sub = 1, Up = 2 };

void PutBigEndian(std::uint8_t* out, std::uint32_t value) {
    for (int at = 0; at < 4; ++at) {
        out[at] = static_cast<std::uint8_t>(value >> (24 - 8 * at));
    }
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    PutBigEndian(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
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

// The row's filter: "up" (the difference from the row above) where the row is much like the one above, as
// most rows of flat areas are; "sub" (the difference from the pixel to the left) where it is not, as across
// a gradient or a new band of text. Judged on a sample of the row, so the choice costs little beside the
// compression.
Filter Choose(const std::uint8_t* row, const std::uint8_t* above, std::size_t stride) {
    if (above == nullptr) {
        return Sub;
    }
    constexpr std::size_t Step = 4 * 7;  // every seventh pixel
    unsigned long up = 0;
    unsigned long sub = 0;
    for (std::size_t x = 4; x < stride; x += Step) {
        for (std::size_t c = 0; c < 4; ++c) {
            up += static_cast<unsigned long>(
                std::abs(static_cast<int>(static_cast<std::int8_t>(row[x + c] - above[x + c]))));
            sub += static_cast<unsigned long>(
                std::abs(static_cast<int>(static_cast<std::int8_t>(row[x + c] - row[x + c - 4]))));
        }
    }
    return up <= sub ? Up : Sub;
}

void FilterRow(Filter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t stride,
               std::uint8_t* to) {
    to[0] = filter;
    std::uint8_t* out = to + 1;
    switch (filter) {
        case Up:
            for (std::size_t x = 0; x < stride; ++x) {
                out[x] = static_cast<std::uint8_t>(row[x] - above[x]);
            }
            break;
        case Sub:
            std::memcpy(out, row, 4);
            for (std::size_t x = 4; x < stride; ++x) {
                out[x] = static_cast<std::uint8_t>(row[x] - row[x - 4]);
            }
            break;
        case None:
            std::memcpy(out, row, stride);
            break;
    }
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const auto rows = static_cast<std::size_t>(height);
    if ((stride + 1) * rows > std::numeric_limits<uLong>::max()) {
        return {};
    }
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        return {};
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::uint8_t header[13];
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlace.
    const std::uint8_t rest[5] = {8, 6, 0, 0, 0};
    std::memcpy(header + 8, rest, sizeof rest);
    PutChunk(png, "IHDR", header, sizeof header);

    // The IDAT chunk's length and type, then the compressed rows as they come.
    const std::size_t idat = png.size();
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T'});
    std::vector<std::uint8_t> filtered(stride + 1);
    std::array<std::uint8_t, 64 << 10> packed;
    int result = Z_OK;
    for (std::size_t y = 0; y < rows && result == Z_OK; ++y) {
        const std::uint8_t* row = rgba.data() + stride * y;
        const std::uint8_t* above = y == 0 ? nullptr : row - stride;
        FilterRow(Choose(row, above, stride), row, above, stride, filtered.data());
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        const int flush = y + 1 == rows ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = packed.data();
            stream.avail_out = static_cast<uInt>(packed.size());
            result = deflate(&stream, flush);
            png.insert(png.end(), packed.data(), packed.data() + (packed.size() - stream.avail_out));
        } while (result == Z_OK && stream.avail_out == 0);
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return {};
    }
    const std::size_t dataSize = png.size() - idat - 8;
    PutBigEndian(png.data() + idat, static_cast<std::uint32_t>(dataSize));
    const auto crc = crc32(0, png.data() + idat + 4, static_cast<uInt>(dataSize + 4));
    PutBigEndian(png, static_cast<std::uint32_t>(crc));
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace Tovak::Engine::ImageCodec
