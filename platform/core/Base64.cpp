/*
 * Converts bytes to padded Base64 text and back, three bytes to four characters at a time through
 * a 24-bit number. Decoding is strict: each byte string has one accepted text, and anything else
 * gives no value. Empty input gives an empty result both ways.
 */
#include "platform/core/Base64.h"

#include <array>
#include <cstdint>

namespace Tovak::Core {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time; -1 marks characters outside it, '=' included.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> DecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Without the casts to unsigned, a byte above 127 could be sign-extended and spill into
        // its neighbours' bits.
        const std::uint32_t n = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                                (static_cast<std::uint8_t>(bytes[i + 1]) << 8) | static_cast<std::uint8_t>(bytes[i + 2]);
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += Alphabet[(n >> 6) & 63];
        text += Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (rest == 2) {
            n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        // "M" becomes "TQ==", two bytes such as "Ma" become "TWE=".
        text += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        // Padding counts just in the last group; an earlier '=' fails the table lookup below.
        if (last) {
            padding = (text[i + 3] == '=' ? 1 : 0) + (text[i + 2] == '=' ? 1 : 0);
            // Refuses a group such as "TQ=x", where a character follows the padding.
            if (text[i + 2] == '=' && text[i + 3] != '=') {
                return std::nullopt;
            }
        }
        std::uint32_t n = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const std::int8_t value = DecodeTable[static_cast<unsigned char>(text[i + k])];
            if (value < 0) {
                return std::nullopt;
            }
            n |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        // Bits below the last full byte must be zero in canonical text.
        if ((padding == 1 && (n & 0xFF) != 0) || (padding == 2 && (n & 0xFFFF) != 0)) {
            // "TR==" ends here: R is 17, whose low four bits are not zero, while "TQ==" passes.
            return std::nullopt;
        }
        bytes += static_cast<char>((n >> 16) & 0xFF);
        if (padding < 2) {
            bytes += static_cast<char>((n >> 8) & 0xFF);
        }
        if (padding < 1) {
            bytes += static_cast<char>(n & 0xFF);
        }
    }
    return bytes;
}

}  // namespace Tovak::Core
