/*
 * Packs boolean flags into an integer, bytes or base64 text, lowest bit first, and copies flags
 * between arrays; the base64 form is built on the byte form.
 */
#include "bingo/BitArrayExtensions.h"

#include <cstddef>
#include <string_view>

#include <google/protobuf/repeated_field.h>

#include "platform/core/Base64.h"
#include "protocol/RepeatedFieldsExtensions.h"

namespace Tovak::BingoClient {

// Flags 0 and 2 give 1 + 4 = 5. Flags from 32 on are left out, and flag 31 lands on the sign bit,
// making the result negative.
int BitArrayExtensions::ToInt32(const Api::BitArray& bits) {
    std::uint32_t mask = 0;
    for (std::size_t k = 0; k < bits.size() && k < 32; ++k) {
        if (bits[k]) {
            mask |= std::uint32_t{1} << k;
        }
    }
    return static_cast<int>(mask);
}

std::vector<std::uint8_t> BitArrayExtensions::ToByteArray(const Api::BitArray& bits) {
    // Signed on purpose: an empty array still gives one byte.
    const long length = static_cast<long>(bits.size());
    // 8 flags give 7 / 8 + 1 = 1 byte and 9 give 8 / 8 + 1 = 2. For none, -1 / 8 truncates to 0,
    // hence one zero byte.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>((length - 1) / 8 + 1));
    for (std::size_t k = 0; k < bits.size(); ++k) {
        if (bits[k]) {
            bytes[k / 8] = static_cast<std::uint8_t>(bytes[k / 8] | (1U << (k % 8)));
        }
    }
    return bytes;
}

std::string BitArrayExtensions::ToBase64(const Api::BitArray& bits) {
    const std::vector<std::uint8_t> bytes = ToByteArray(bits);
    return Core::Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void BitArrayExtensions::SetFrom(Api::BitArray& to, const Api::BitArray& from) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        to[i] = i < from.size() && from[i];
    }
}

void BitArrayExtensions::SetFrom(Api::BitArray& to, const google::protobuf::RepeatedField<bool>& from) {
    SetFrom(to, Api::RepeatedFieldsExtensions::ToBitArray(from));
}

}  // namespace Tovak::BingoClient
