#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Economy {

// The player's pending rewards.
class IRewardViewModel {
public:
    virtual ~IRewardViewModel() = default;
    // Fetches and keeps the pending rewards; a failure is logged and the stream completes.
    virtual Rx::Observable<Rx::Unit> FetchRewards() = 0;

    // Whether a kept reward is the Facebook log-in reward.
    virtual bool IsFacebookRewardAvailable() const = 0;

    // Shows the pending log-in rewards and completes when they are done.
    virtual Rx::Observable<Rx::Unit> ShowPendingLogInRewards() = 0;
};

}  // namespace Tovak::Economy
