#pragma once

#include <cstddef>

#include "protocol/BitArray.h"
#include "protocol/common/CardFeatures.pb.h"

namespace Tovak::BingoClient::CardDaubs {

// The bit of a cell; false for an index outside the array.
inline bool Bit(const Api::BitArray& bits, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < bits.size() &&
           bits[static_cast<std::size_t>(index)];
}

// The cell is daubed from the start (a pre-daubed cell of the card's features).
inline bool PreDaubed(const Api::CardFeatures& features, int index) {
    return index >= 0 && index < features.extra_daubs_size() && features.extra_daubs(index);
}

}  // namespace Tovak::BingoClient::CardDaubs
