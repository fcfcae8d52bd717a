#pragma once

#include <list>
#include <memory>

#include "framework/ADisposableService.h"
#include "platform/core/Liveness.h"
#include "social/contracts/IPlayerMessageService.h"

namespace Tovak::Api {
class PlayerMessageData;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ISocialPopUps;

// A first-in first-out queue of operators' messages, filled at start-up with the unread ones (as the inbox
// is), shown one pop-up after another on request. Nothing in the game asks it to show them: the unread
// messages reach the player through the inbox. Main thread only.
class PlayerMessageService final : public Framework::ADisposableService, public IPlayerMessageService {
public:
    PlayerMessageService(std::shared_ptr<Net::IApplicationApiService> api,
                         std::shared_ptr<Framework::IPlayerService> player,
                         std::shared_ptr<ISocialPopUps> popUps);
    ~PlayerMessageService() override;

    void Initialize() override;

    void ReceiveNewMessage(const Api::PlayerMessageData& message) override;
    Rx::Observable<Rx::Unit> ShowAllMessages() override;

    std::size_t QueuedCount() const;

private:
    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<Framework::IPlayerService> player_;
    std::shared_ptr<ISocialPopUps> popUps_;
    std::list<Api::PlayerMessageData> receivedMessages_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
