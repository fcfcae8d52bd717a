/*
 * Provides a premium boost whose state a test writes straight into public fields. Writing a field
 * notifies nobody, so a test sets all the values it needs and then calls RaiseStateChanged, and
 * listeners read a consistent state. Progress01 and IsEnded are derived from the fields at each
 * call.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "economy/contracts/IPremiumBoostViewModel.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application {

// The boost as the test sets it; RaiseStateChanged tells the listeners.
class FakePremiumBoostViewModel final : public IPremiumBoostViewModel {
public:
    Core::Event<>& StateChanged() override { return stateChanged; }
    bool IsEnabled() const override { return isEnabled; }
    bool IsActive() const override { return isActive; }
    const std::string& ProductId() const override { return productId; }
    const google::protobuf::RepeatedPtrField<Api::RewardItem>& Payout() const override { return payout; }
    // Points into the optional field, or is null when that is empty; the pointer is no longer
    // valid once the test resets the optional.
    const Api::Unlockable* Unlockable() const override { return unlockable ? &*unlockable : nullptr; }
    int Progress() const override { return progress; }
    int MaxProgress() const override { return maxProgress; }
    float Progress01() const override {
        // A maximum of zero or less gives 0 and avoids the division. Otherwise the ratio is
        // clamped: 3 of 4 gives 0.75, 5 of 4 gives 1, and a negative progress gives 0.
        return maxProgress <= 0
                   ? 0.0F
                   : std::clamp(static_cast<float>(progress) / static_cast<float>(maxProgress), 0.0F, 1.0F);
    }
    const Framework::LifeSpan& EndTime() const override { return endTime; }
    // Depends on endTime alone, so isActive can still be true after the end.
    bool IsEnded() const override { return endTime.Expired(); }

    void RaiseStateChanged() { stateChanged.RaiseSafe(); }

    Core::Event<> stateChanged;
    bool isEnabled = false;
    bool isActive = false;
    std::string productId = "com.tovak.30daypremium";
    google::protobuf::RepeatedPtrField<Api::RewardItem> payout;
    std::optional<Api::Unlockable> unlockable;
    int progress = 0;
    int maxProgress = 0;
    Framework::LifeSpan endTime;
};

}  // namespace Tovak::Application
