#pragma once

#include <vector>

namespace Tovak::Api {

// A run of bits of any length, bit i at index i: the in-memory form of a per-cell list of a card
// (one bit per cell, in cell order).
using BitArray = std::vector<bool>;

}  // namespace Tovak::Api
