/*
 * Copies flags between protobuf's repeated bool fields and BitArray in index order, so either
 * direction undoes the other when the list starts empty.
 */
#include "protocol/RepeatedFieldsExtensions.h"

#include <google/protobuf/repeated_field.h>

namespace Tovak::Api {

void RepeatedFieldsExtensions::AddBitArray(google::protobuf::RepeatedField<bool>& list,
                                           const BitArray& bits) {
    for (bool bit : bits) {
        list.Add(bit);
    }
}

BitArray RepeatedFieldsExtensions::ToBitArray(const google::protobuf::RepeatedField<bool>& list) {
    return BitArray(list.begin(), list.end());
}

}  // namespace Tovak::Api
