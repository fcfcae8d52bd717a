#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/IInboxService.h"

namespace Tovak::Application {

// Keeps each offered reward's id and step factory and each received message's id; takes the reward ids the
// test lists. Its list and count are the test's to fill.
class FakeInboxService final : public IInboxService {
public:
    const MessageList& Messages() const override { return messages; }
    Rx::ReadOnlyReactiveProperty<int> NewMessages() const override { return newMessages; }
    void ShowPopup() override { ++popupsShown; }
    void ReceiveNewMessage(const Api::PlayerMessageData& message) override {
        received.push_back(message.id());
    }
    bool TryAddToInbox(const Api::BonusReward& reward,
                       std::function<Rx::Observable<Rx::Unit>()> makeStep) override {
        offered.push_back(reward.reward_id());
        const bool takes = std::find(taken.begin(), taken.end(), reward.reward_id()) != taken.end();
        if (takes) {
            steps.push_back(std::move(makeStep));
        }
        return takes;
    }

    MessageList messages;
    Rx::ReactiveProperty<int> newMessages{0};
    int popupsShown = 0;
    std::vector<std::string> received;
    std::vector<std::string> taken;
    std::vector<std::string> offered;
    std::vector<std::function<Rx::Observable<Rx::Unit>()>> steps;
};

}  // namespace Tovak::Application
