#pragma once

#include "protocol/BitArray.h"

namespace google::protobuf {
template <typename Element>
class RepeatedField;
}

namespace Tovak::Api {

// Per-cell flag lists of the messages to and from bit arrays.
class RepeatedFieldsExtensions {
public:
    // Appends the bits to the end of the list, bit 0 first, one element per bit; the list is not
    // cleared first.
    static void AddBitArray(google::protobuf::RepeatedField<bool>& list, const BitArray& bits);
    // A new bit array as long as the list, bit i being element i.
    static BitArray ToBitArray(const google::protobuf::RepeatedField<bool>& list);
};

}  // namespace Tovak::Api
