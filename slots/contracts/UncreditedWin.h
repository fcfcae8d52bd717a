#pragma once

#include <algorithm>
#include <cstdint>

namespace Tovak::SlotClient {

// The part of a spin's win that a balance does not hold yet, from nothing to the whole win: the server adds
// the win when it answers the spin, and a refresh during the spin brings that balance in. `paid` is the
// balance just after the bet was taken.
inline std::int64_t UncreditedWin(std::int64_t paid, std::int64_t win, std::int64_t balance) {
    return std::clamp<std::int64_t>(paid + win - balance, 0, std::max<std::int64_t>(win, 0));
}

}  // namespace Tovak::SlotClient
