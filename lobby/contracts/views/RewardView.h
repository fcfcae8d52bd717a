#pragma once

#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "framework/views/ADisposableView.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// Shows a payout and plays its collect animation; the economy's reward views implement it.
class RewardView : public Framework::ADisposableView {
public:
    using Level = Di::Level<RewardView, Framework::ADisposableView>;

    virtual void SetReward(const std::vector<Framework::InventoryItem>& payout) = 0;
    // Completes once the animation has ended.
    virtual Rx::Observable<Rx::Unit> PlayCollectAnimation() = 0;

protected:
    RewardView() = default;
};

}  // namespace Tovak::Application
