#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace Tovak::BingoClient {

// The bingo buddy, who plays extra cards for the player: whether the round offers it and the player has
// it on, and the factor by which it multiplies a package's price and cards.
class IBingoBuddyViewModel {
public:
    virtual ~IBingoBuddyViewModel() = default;

    // After every change of IsOn, IsEnabled or IsEnded.
    virtual Core::Event<>& StateChanged() = 0;
    virtual bool IsOn() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsEnded() const = 0;
    // 1 while the buddy is off.
    virtual std::int64_t CardMultiplier() const = 0;
};

}  // namespace Tovak::BingoClient
