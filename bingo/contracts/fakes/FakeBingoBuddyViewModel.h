/*
 * Derives the buddy's active state, on state and card factor from flags that a test sets. IsActive
 * combines four flags, IsOn adds the player's switch to it, and CardMultiplier follows IsOn.
 */
#pragma once

#include "bingo/contracts/IBingoBuddyViewModel.h"

namespace Tovak::BingoClient::BingoBuddy {

// Answers what the test set; SetIsOn stores the flag and raises StateChanged.
class FakeBingoBuddyViewModel final : public IBingoBuddyViewModel {
public:
    Core::Event<>& StateChanged() override { return stateChanged; }
    bool IsEnabled() const override { return isEnabled; }
    const Framework::LifeSpan& StartsIn() const override { return startsIn; }
    bool IsStarted() const override { return isStarted; }
    const Framework::LifeSpan& EndsIn() const override { return endsIn; }
    bool IsEnded() const override { return isEnded; }
    bool IsEndTimeVisible() const override { return isEndTimeVisible; }
    bool IsBuddyRound() const override { return isBuddyRound; }
    bool IsActive() const override { return isEnabled && isStarted && isBuddyRound && !isEnded; }
    // The stored switch survives while the buddy is inactive: with isOn true and isBuddyRound
    // false this answers false, and it turns true once the round flag is set.
    bool IsOn() override { return isOn && IsActive(); }
    void SetIsOn(bool value) override {
        isOn = value;
        stateChanged.Raise();
    }
    // With the default factor this is 2 while IsOn holds and 1 otherwise, so multiplying by it is
    // harmless when off.
    int CardMultiplier() override { return IsOn() ? cardMultiplier : 1; }

    Core::Event<> stateChanged;
    bool isEnabled = false;
    bool isStarted = false;
    bool isEnded = false;
    bool isEndTimeVisible = false;
    bool isBuddyRound = false;
    bool isOn = false;
    int cardMultiplier = 2;
    Framework::LifeSpan startsIn;
    Framework::LifeSpan endsIn;
};

}  // namespace Tovak::BingoClient::BingoBuddy
