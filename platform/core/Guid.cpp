/*
 * Makes random GUIDs from two 64-bit draws and turns the 16 stored bytes into text or a 32-bit id.
 * The hyphenated text is built from the compact one, so both keep the same digits in the same
 * order.
 */
#include "platform/core/Guid.h"

#include "platform/core/HexText.h"
#include "platform/core/Random.h"

namespace Tovak::Core {

namespace {

std::uint32_t BigEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

std::uint32_t LittleEndian(const std::uint8_t* bytes) {
    return bytes[0] | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[3]} << 24);
}

}  // namespace

Guid Guid::NewGuid() {
    // One generator per thread, since a Random is not safe to share; it is seeded on the thread's
    // first call.
    thread_local Random entropy;
    return NewGuid(entropy);
}

Guid Guid::NewGuid(Random& random) {
    std::array<std::uint8_t, 16> bytes{};
    for (int word = 0; word < 2; ++word) {
        std::uint64_t bits = random.NextUInt64();
        // The low byte goes first whatever the machine's byte order, so one seed gives the same
        // GUID everywhere.
        for (int i = 0; i < 8; ++i) {
            bytes[word * 8 + i] = static_cast<std::uint8_t>(bits);
            bits >>= 8;
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
    return Guid(bytes);
}

std::string Guid::CompactText() const {
    return LowerHex(std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
}

std::string Guid::Text() const {
    std::string text = CompactText();
    // The positions count the hyphens already put in: 8, 12 + 1, 16 + 2 and 20 + 3, so they must
    // stay ascending.
    for (std::size_t at : {8U, 13U, 18U, 23U}) {
        text.insert(at, 1, '-');
    }
    return text;
}

std::int32_t Guid::HashCode() const {
    const std::uint32_t first = BigEndian(&bytes_[0], 4);
    const std::uint32_t middle = BigEndian(&bytes_[4], 2) | (BigEndian(&bytes_[6], 2) << 16);
    return static_cast<std::int32_t>(first ^ middle ^ LittleEndian(&bytes_[8]) ^ LittleEndian(&bytes_[12]));
}

}  // namespace Tovak::Core
