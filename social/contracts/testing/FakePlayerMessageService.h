#pragma once

#include <string>
#include <vector>

#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/IPlayerMessageService.h"

namespace Tovak::Application {

// Records the ids of the messages received and how often the queue was shown.
class FakePlayerMessageService final : public IPlayerMessageService {
public:
    void ReceiveNewMessage(const Api::PlayerMessageData& message) override {
        received.push_back(message.id());
    }
    Rx::Observable<Rx::Unit> ShowAllMessages() override {
        ++shownAll;
        return Rx::Observable<>::ReturnUnit();
    }

    std::vector<std::string> received;
    int shownAll = 0;
};

}  // namespace Tovak::Application
