#pragma once

#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::BingoClient::BingoBuddy {

// The buddy of the host game mode: never enabled, a switch kept in memory only, a factor of 1, and a
// StateChanged that is never raised.
class MockBingoBuddyService final : public BingoClient::IBingoBuddyViewModel {
public:
    using Interfaces = Di::Interfaces<BingoClient::IBingoBuddyViewModel>;

    Core::Event<>& StateChanged() override { return stateChanged_; }
    bool IsEnabled() const override { return false; }
    const Framework::LifeSpan& StartsIn() const override { return Framework::LifeSpan::Zero(); }
    bool IsStarted() const override { return false; }
    const Framework::LifeSpan& EndsIn() const override { return Framework::LifeSpan::Zero(); }
    bool IsEnded() const override { return false; }
    bool IsEndTimeVisible() const override { return false; }
    bool IsBuddyRound() const override { return false; }
    bool IsActive() const override { return false; }
    bool IsOn() const override { return isOn_; }
    void SetIsOn(bool value) override { isOn_ = value; }
    std::int64_t CardMultiplier() const override { return 1; }

private:
    bool isOn_ = false;
    Core::Event<> stateChanged_;
};

}  // namespace Tovak::BingoClient::BingoBuddy
