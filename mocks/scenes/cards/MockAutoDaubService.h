#pragma once

#include "bingo/contracts/IAutoDaubViewModel.h"
#include "platform/di/Lifetime.h"

namespace Tovak::Mock {

// Auto-daub always on, in highlight mode: the round highlights each called number for the player to daub.
// The time to expiry is created by Initialize at zero; AutoDaubStateChanged is never raised.
class MockAutoDaubService final : public BingoClient::IAutoDaubViewModel, public Di::IInitializable {
public:
    using Interfaces = Di::Interfaces<BingoClient::IAutoDaubViewModel>;

    void Initialize() override { timeToExpire_ = Rx::ReactiveProperty<Core::TimeSpan>(Core::TimeSpan::Zero()); }

    Core::Event<bool>& AutoDaubStateChanged() override { return autoDaubStateChanged_; }
    bool IsActive() const override { return true; }
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> AutoDaubTimeToExpire() const override { return timeToExpire_; }
    BingoClient::AutoDaubType AutoDaubType() const override { return BingoClient::AutoDaubType::Highlight; }

private:
    Core::Event<bool> autoDaubStateChanged_;
    Rx::ReactiveProperty<Core::TimeSpan> timeToExpire_{Core::TimeSpan::Zero()};
};

}  // namespace Tovak::Mock
