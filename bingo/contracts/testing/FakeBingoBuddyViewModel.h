#pragma once

#include <cstdint>

#include "bingo/contracts/IBingoBuddyViewModel.h"

namespace Tovak::BingoClient {

// A buddy a test sets: on with the factor cardMultiplier while isOn, off with 1 otherwise. Raise
// stateChanged after a change; SetIsOn sets isOn and raises it.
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
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool value) override {
        isOn = value;
        stateChanged.Raise();
    }
    std::int64_t CardMultiplier() const override { return isOn ? cardMultiplier : 1; }

    Core::Event<> stateChanged;
    bool isOn = false;
    bool isEnabled = false;
    bool isStarted = false;
    bool isEnded = false;
    bool isEndTimeVisible = false;
    bool isBuddyRound = false;
    std::int64_t cardMultiplier = 2;
    Framework::LifeSpan startsIn;
    Framework::LifeSpan endsIn;
};

}  // namespace Tovak::BingoClient
