#pragma once

#include <cstdint>

#include "framework/time/LifeSpan.h"
#include "platform/core/Event.h"

namespace Tovak::BingoClient {

// The bingo buddy, who plays extra cards for the player, as its panels and the card purchase see it: the
// round's buddy period, whether the player has it on, and the factor by which it multiplies a package's
// price and cards.
class IBingoBuddyViewModel {
public:
    virtual ~IBingoBuddyViewModel() = default;

    // After every state update and after the switch changed.
    virtual Core::Event<>& StateChanged() = 0;
    virtual bool IsEnabled() const = 0;
    virtual const Framework::LifeSpan& StartsIn() const = 0;
    virtual bool IsStarted() const = 0;
    virtual const Framework::LifeSpan& EndsIn() const = 0;
    virtual bool IsEnded() const = 0;
    virtual bool IsEndTimeVisible() const = 0;
    virtual bool IsBuddyRound() const = 0;
    virtual bool IsActive() const = 0;
    // False whenever the buddy is not active.
    virtual bool IsOn() const = 0;
    // Stored even while the buddy is not active.
    virtual void SetIsOn(bool value) = 0;
    // 1 while the buddy is off.
    virtual std::int64_t CardMultiplier() const = 0;
};

}  // namespace Tovak::BingoClient
