#pragma once

#include "framework/time/LifeSpan.h"
#include "platform/core/Event.h"

namespace Tovak::BingoClient::BingoBuddy {

// The bingo buddy, which plays extra cards for the player, as its panels and the card purchase see it: the
// round's buddy period, the player's switch and the price factor it adds.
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
    virtual bool IsOn() = 0;
    // Stored even while the buddy is not active.
    virtual void SetIsOn(bool value) = 0;
    // The factor the buddy adds to a purchase's price: 1 while it is off.
    virtual int CardMultiplier() = 0;
};

}  // namespace Tovak::BingoClient::BingoBuddy
