#pragma once

#include <string>

#include "economy/contracts/IPremiumBoostViewModel.h"
#include "economy/contracts/NoRewardItems.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock::DailyBonus {

// The premium boost of the test lobby, never set: off, not running, not ended, with no product, payout,
// cosmetic or streak. StateChanged is never raised.
class MockPremiumBoostService final : public Application::IPremiumBoostViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IPremiumBoostViewModel>;

    Core::Event<>& StateChanged() override { return stateChanged_; }
    bool IsEnabled() const override { return false; }
    bool IsActive() const override { return false; }
    const std::string& ProductId() const override { return productId_; }
    const google::protobuf::RepeatedPtrField<Api::RewardItem>& Payout() const override {
        return Application::NoRewardItems();
    }
    const Api::Unlockable* Unlockable() const override { return nullptr; }
    int Progress() const override { return 0; }
    int MaxProgress() const override { return 0; }
    float Progress01() const override { return 0; }
    const Framework::LifeSpan& EndTime() const override { return Framework::LifeSpan::Zero(); }
    bool IsEnded() const override { return false; }

private:
    Core::Event<> stateChanged_;
    std::string productId_;
};

}  // namespace Tovak::Mock::DailyBonus
