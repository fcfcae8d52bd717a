#pragma once

#include <cstdint>

#include "bingo/contracts/IBingoBuddyViewModel.h"

namespace Tovak::BingoClient {

// A buddy a test sets: on with the factor cardMultiplier while isOn, off with 1 otherwise. Raise
// stateChanged after a change.
class FakeBingoBuddyViewModel final : public IBingoBuddyViewModel {
public:
    Core::Event<>& StateChanged() override { return stateChanged; }
    bool IsOn() const override { return isOn; }
    bool IsEnabled() const override { return isEnabled; }
    bool IsEnded() const override { return isEnded; }
    std::int64_t CardMultiplier() const override { return isOn ? cardMultiplier : 1; }

    Core::Event<> stateChanged;
    bool isOn = false;
    bool isEnabled = false;
    bool isEnded = false;
    std::int64_t cardMultiplier = 2;
};

}  // namespace Tovak::BingoClient
