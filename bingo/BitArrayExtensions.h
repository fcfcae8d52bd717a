#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/BitArray.h"

namespace google::protobuf {
template <typename Element>
class RepeatedField;
}  // namespace google::protobuf

namespace Tovak::BingoClient {

// A card's daub flags as integer masks, bytes and base64 (bit k = cell k).
class BitArrayExtensions {
public:
    // The first 32 flags as an integer, bit k = flag k.
    static int ToInt32(const Api::BitArray& bits);
    // ((length - 1) / 8) + 1 bytes, flag k in byte k / 8 at bit k mod 8 counted from the lowest.
    static std::vector<std::uint8_t> ToByteArray(const Api::BitArray& bits);
    // Standard base64 of the bytes.
    static std::string ToBase64(const Api::BitArray& bits);
    // Copies flag i of `from` into `to` for every flag of `to`; a flag that `from` lacks counts as false.
    static void SetFrom(Api::BitArray& to, const Api::BitArray& from);
    static void SetFrom(Api::BitArray& to, const google::protobuf::RepeatedField<bool>& from);
};

}  // namespace Tovak::BingoClient
