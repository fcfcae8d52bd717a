#pragma once

#include <exception>
#include <string>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"

namespace Tovak::Economy {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeRewardViewModel final : public IRewardViewModel {
public:
    Rx::Observable<Rx::Unit> FetchRewards() override {
        calls.emplace_back("FetchRewards");
        return Answer(fetchRewardsFailure);
    }
    bool IsFacebookRewardAvailable() const override { return isFacebookRewardAvailable; }
    Rx::Observable<Rx::Unit> ShowPendingLogInRewards() override {
        calls.emplace_back("ShowPendingLogInRewards");
        return Answer(showPendingLogInRewardsFailure);
    }

    // Set, the stream fails with it.
    std::exception_ptr fetchRewardsFailure;
    bool isFacebookRewardAvailable = false;
    // Set, the stream fails with it.
    std::exception_ptr showPendingLogInRewardsFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Economy
