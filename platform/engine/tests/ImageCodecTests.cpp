/*
 * Checks that ImageCodec turns RGBA bytes into a PNG, decodes PNG and JPEG, and answers broken or
 * oversized input with an error text in place of a picture. The helpers make the inputs: a PNG
 * from the encoder is split into chunks, some are swapped for forged ones with a matching CRC, and
 * the parts are joined again, while JPEGs come from stb's writer and are changed byte by byte. The
 * tests then pass the bytes to Decode and look at the optional picture and the error in its
 * result. The last test runs Decode on four threads at once, so that an error kept in a shared
 * place would show up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/graphics/ImageCodec.h"

namespace Tovak::Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

// A 2 x 2 picture: red, green / blue, half-transparent white.
Bytes SamplePixels() {
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
}

// The CRC-32 that PNG uses, worked out bit by bit from the lowest bit up, with the register
// starting at all ones and inverted at the end. It must agree with the decoder's own, or a forged
// chunk would be refused for its CRC and not for the fault under test.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The unsigned subtraction makes a mask without a branch: a low bit of 1 gives
            // 0xFFFFFFFF and the polynomial is mixed in, a low bit of 0 gives 0 and the register
            // is only shifted.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// Appends the highest byte first, as PNG stores its numbers: 4097 becomes 00 00 10 01.
void PutBigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A PNG chunk with its length and CRC.
Bytes Chunk(const char* type, const Bytes& data) {
    Bytes chunk;
    PutBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    // Exactly four characters are copied, so the type must have at least four; the string's
    // closing zero stays out.
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, hence the 4 bytes skipped at the
    // front. It has to be worked out before its own bytes are appended.
    PutBigEndian(chunk, Crc32(chunk.data() + 4, chunk.size() - 4));
    return chunk;
}

// The PNG made by the encoder, its chunks cut apart after the signature.
struct PngParts {
    Bytes signature;
    std::vector<Bytes> chunks;
};

// Takes a complete PNG only: at least 8 bytes, with chunk lengths that match the data. Joining the
// parts unchanged gives the same file back.
PngParts Split(const Bytes& png) {
    PngParts parts{Bytes(png.begin(), png.begin() + 8), {}};
    // A chunk is 12 bytes longer than its data (length, type and CRC, 4 each), so IEND with no
    // data takes 12 bytes and IHDR with 13 takes 25.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                                   (std::size_t{png[at + 2]} << 8) | png[at + 3];
        parts.chunks.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at),
                                  png.begin() + static_cast<std::ptrdiff_t>(at + 12 + length));
        at += 12 + length;
    }
    return parts;
}

Bytes Join(const PngParts& parts) {
    Bytes png = parts.signature;
    for (const Bytes& chunk : parts.chunks) {
        png.insert(png.end(), chunk.begin(), chunk.end());
    }
    return png;
}

// Goes through Chunk, so the CRC fits whatever size is asked for, and the decoder meets a
// well-formed header with a false size.
Bytes Ihdr(std::uint32_t width, std::uint32_t height) {
    Bytes data;
    PutBigEndian(data, width);
    PutBigEndian(data, height);
    data.insert(data.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, not interlaced
    return Chunk("IHDR", data);
}

// A JPEG of the sample from the system's encoder, as a camera or a server would send it.
Bytes SampleJpeg() {
    Bytes bytes;
    const Bytes pixels = SamplePixels();
    // stb hands the file over in pieces, so the callback appends to the bytes behind the context
    // pointer and must not replace them.
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<Bytes*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data),
                        static_cast<std::uint8_t*>(data) + size);
        },
        &bytes, 2, 2, 4, pixels.data(), 90);
    return bytes;
}

TEST(ImageCodecTests, PicturesDecodeAndTheirFormatIsToldByItsSignature) {
    const Bytes png = ImageCodec::EncodePng(2, 2, SamplePixels());
    const ImageCodec::DecodeResult decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded.picture) << decoded.error;
    EXPECT_EQ(decoded.picture->width, 2);
    EXPECT_EQ(decoded.picture->rgba, SamplePixels());

    const ImageCodec::DecodeResult jpeg = ImageCodec::Decode(SampleJpeg());
    ASSERT_TRUE(jpeg.picture) << jpeg.error;
    EXPECT_EQ(jpeg.picture->height, 2);
    EXPECT_EQ(jpeg.picture->rgba.size(), 16u);
    // JPEG stores no alpha, so the decoder has to fill in 255. The colours are not compared, since
    // the compression is lossy.
    EXPECT_EQ(jpeg.picture->rgba[3], 255);

    // No bytes at all, the start of another format, and a PNG signature broken off after three
    // bytes.
    for (const Bytes& other : {Bytes{}, Bytes{'G', 'I', 'F', '8'}, Bytes{0x89, 'P', 'N'}}) {
        const ImageCodec::DecodeResult refused = ImageCodec::Decode(other);
        EXPECT_FALSE(refused.picture);
        EXPECT_FALSE(refused.error.empty());
    }
}

// Pictures whose rows suit each filter (flat bands, repeated rows, gradients across and down, noise, a
// single column) come back exactly as they went in.
TEST(ImageCodecTests, EncodedPicturesOfEveryKindOfRowDecodeToTheSamePixels) {
    // Builds the bytes row by row, four channels a pixel. Values are cut to 8 bits, so a formula
    // may leave 0..255: the gradient down gives -1 at y = 0, c = 1, which is stored as 255.
    const auto picture = [](int width, int height, auto pixel) {
        Bytes rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 4; ++c) {
                    rgba.push_back(static_cast<std::uint8_t>(pixel(x, y, c)));
                }
            }
        }
        return rgba;
    };
    // The fixed seed gives the same noise in every run, so a failure can be repeated. The top 8
    // bits are used because the low bits of such a generator repeat after short periods; the first
    // value is 61.
    std::uint32_t seed = 7;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 24);
    };
    struct Case {
        const char* name;
        int width;
        int height;
        Bytes rgba;
    };
    const Case cases[] = {
        {"one pixel", 1, 1, picture(1, 1, [](int, int, int c) { return 40 * c + 3; })},
        {"one column", 1, 9, picture(1, 9, [](int, int y, int c) { return y * 25 + c; })},
        {"flat bands", 64, 48, picture(64, 48, [](int, int y, int c) { return (y / 8) * 40 + c; })},
        {"gradient across", 64, 48, picture(64, 48, [](int x, int, int c) { return x * 4 + c; })},
        {"gradient down", 64, 48, picture(64, 48, [](int, int y, int c) { return y * 5 - c; })},
        {"noise", 64, 48, picture(64, 48, [&](int, int, int) { return noise(); })},
        {"text on flat", 64, 48,
         picture(64, 48, [](int x, int y, int c) { return (x * 7 + y * 3) % 11 == 0 ? 250 - c : 30 + c; })},
    };
    for (const Case& c : cases) {
        const Bytes png = ImageCodec::EncodePng(c.width, c.height, c.rgba);
        const ImageCodec::DecodeResult decoded = ImageCodec::Decode(png);
        ASSERT_TRUE(decoded.picture) << c.name << ": " << decoded.error;
        EXPECT_EQ(decoded.picture->width, c.width) << c.name;
        EXPECT_EQ(decoded.picture->height, c.height) << c.name;
        EXPECT_EQ(decoded.picture->rgba, c.rgba) << c.name;
    }
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 are refused, and so is a width of zero.
    // The encoder reports both by returning no bytes.
    EXPECT_TRUE(ImageCodec::EncodePng(2, 2, Bytes(15)).empty());
    EXPECT_TRUE(ImageCodec::EncodePng(0, 2, Bytes()).empty());
}

TEST(ImageCodecTests, DamagedAndHostilePicturesGiveAnErrorLine) {
    const PngParts png = Split(ImageCodec::EncodePng(2, 2, SamplePixels()));
    // The cases below take chunks 1 and 2 by index, so the test has to stop here if the encoder
    // splits its output differently.
    ASSERT_EQ(png.chunks.size(), 3u);  // IHDR, IDAT, IEND

    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    std::vector<Case> cases;
    // A data chunk with nothing in it, and no other.
    cases.push_back({"an empty data chunk",
                     Join({png.signature, {Ihdr(2, 2), Chunk("IDAT", {}), png.chunks[2]}}), "damaged"});
    // A small file whose header asks for gigabytes.
    cases.push_back({"a huge PNG",
                     Join({png.signature, {Ihdr(100000, 100000), png.chunks[1], png.chunks[2]}}),
                     "larger than 4096 x 4096"});
    // Only 4097 pixels in total, but one side is a single pixel over the limit: the sides are
    // limited, not just the area.
    cases.push_back({"one side too long",
                     Join({png.signature, {Ihdr(4097, 1), png.chunks[1], png.chunks[2]}}),
                     "larger than 4096 x 4096"});
    Bytes badCrc = Join(png);
    // Byte 20 is the top byte of the height, after the signature (8), length (4), type (4) and
    // width (4). The stored CRC still belongs to the old header.
    badCrc[20] ^= 0xFF;
    cases.push_back({"a PNG header that fails its CRC", badCrc, "damaged"});

    const Bytes jpeg = SampleJpeg();
    // A Huffman table that declares 300 codes (a table holds at most 256), put before the picture's own.
    Bytes table = {0xFF, 0xC4};
    Bytes counts(16, 0);
    // The 16 counts tell how many codes there are of 1 to 16 bits. A count is one byte, so 300 has
    // to be spread over two of them: 255 + 45.
    counts[15] = 255;
    counts[14] = 45;
    // The segment length counts its own 2 bytes, the table's id, the 16 counts and the 300
    // symbols: 319, written as 01 3F.
    const std::size_t length = 2 + 1 + 16 + 300;
    table.insert(table.end(),
                 {static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 0x00});
    table.insert(table.end(), counts.begin(), counts.end());
    table.insert(table.end(), 300, 0x01);
    // The first two bytes are the start-of-image marker, which has to stay in front of the added
    // table.
    Bytes tooManyCodes(jpeg.begin(), jpeg.begin() + 2);
    tooManyCodes.insert(tooManyCodes.end(), table.begin(), table.end());
    tooManyCodes.insert(tooManyCodes.end(), jpeg.begin() + 2, jpeg.end());
    cases.push_back({"more than 256 Huffman codes", tooManyCodes, "damaged"});
    // The frame header says 5000 x 5000.
    Bytes huge = jpeg;
    // After the marker FF C0 come 2 bytes of length and 1 of precision, so the height is at +5 and
    // the width at +7, high byte first: 5000 is 13 88. The loop's bound keeps the last write, at
    // +8, inside the bytes.
    for (std::size_t at = 2; at + 9 < huge.size(); ++at) {
        if (huge[at] == 0xFF && huge[at + 1] == 0xC0) {
            huge[at + 5] = 5000 >> 8;
            huge[at + 6] = 5000 & 0xFF;
            huge[at + 7] = 5000 >> 8;
            huge[at + 8] = 5000 & 0xFF;
            break;
        }
    }
    cases.push_back({"a huge JPEG", huge, "larger than 4096 x 4096"});
    // In a JFIF file the first 20 bytes are the start marker and the 18-byte application segment,
    // so no table and no frame header is left.
    cases.push_back({"a JPEG cut after its markers", Bytes(jpeg.begin(), jpeg.begin() + 20), "damaged"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageCodec::DecodeResult decoded = ImageCodec::Decode(c.bytes);
        EXPECT_FALSE(decoded.picture);
        EXPECT_THAT(decoded.error, HasSubstr(c.error));
        EXPECT_EQ(decoded.error.find('\n'), std::string::npos);
    }

    // Cut anywhere, neither format crashes the decoder or reads past the bytes.
    for (const Bytes& whole : {Join(png), jpeg}) {
        for (std::size_t size = 1; size < whole.size(); ++size) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            const ImageCodec::DecodeResult decoded = ImageCodec::Decode(cut);
            // Either outcome is allowed, as a cut near the end may leave enough to decode; what
            // may not come back is neither a picture nor an error.
            EXPECT_TRUE(decoded.picture || !decoded.error.empty()) << size;
        }
    }
}

TEST(ImageCodecTests, DecodersOnSeveralThreadsKeepTheirOwnErrors) {
    const Bytes good = ImageCodec::EncodePng(2, 2, SamplePixels());
    Bytes huge = good;
    huge[16] = 0x7F;  // the width's top byte: far beyond the limit (the CRC is not checked first)
    const Bytes jpeg = SampleJpeg();
    const Bytes brokenJpeg(jpeg.begin(), jpeg.begin() + 20);
    // One counter for each thread, so no lock is needed: a thread writes only its own element, and
    // the counters are read after the joins.
    std::array<int, 4> wrong{};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                const ImageCodec::DecodeResult result = ImageCodec::Decode(t == 0   ? good
                                                                           : t == 1 ? huge
                                                                           : t == 2 ? jpeg
                                                                                    : brokenJpeg);
                // Threads 1 and 3 fail in different formats, so an error text that leaked from one
                // thread to another would name the wrong one.
                const bool right = t == 0 || t == 2 ? result.picture.has_value()
                                   : t == 1         ? result.error.find("PNG") != std::string::npos
                                            : result.error.find("JPEG is damaged") != std::string::npos;
                wrong[static_cast<std::size_t>(t)] += right ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, (std::array<int, 4>{}));
}

}  // namespace
}  // namespace Tovak::Engine
