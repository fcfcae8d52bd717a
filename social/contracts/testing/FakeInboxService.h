#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/common/BonusReward.pb.h"
#include "social/contracts/IInboxService.h"

namespace Tovak::Application {

// Keeps each offered reward's id and step factory; takes the ids the test lists.
class FakeInboxService final : public IInboxService {
public:
    bool TryAddToInbox(const Api::BonusReward& reward, std::function<Rx::Observable<Rx::Unit>()> makeStep) override {
        offered.push_back(reward.reward_id());
        const bool takes = std::find(taken.begin(), taken.end(), reward.reward_id()) != taken.end();
        if (takes) {
            steps.push_back(std::move(makeStep));
        }
        return takes;
    }

    std::vector<std::string> taken;
    std::vector<std::string> offered;
    std::vector<std::function<Rx::Observable<Rx::Unit>()>> steps;
};

}  // namespace Tovak::Application
