#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ADisposableService.h"
#include "platform/core/Liveness.h"
#include "social/contracts/IInboxService.h"
#include "social/inbox/InboxRewardTexts.h"

namespace Tovak::Framework {
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class InboxMessage;
class IPlayerViewModel;
class ISocialPopUps;
class ISupportService;

// The inbox of the session: the unread operators' messages fetched at start-up, the ones the room pushes and
// the rewards the reward service moves here, with the unread count. Messages that arrive after the start-up
// batch go to the top. Expiry timers and the rewards' steps end with the service. Main thread only.
class InboxService final : public Framework::ADisposableService, public IInboxService {
public:
    struct Dependencies {
        std::shared_ptr<ISocialPopUps> PopUps;
        std::shared_ptr<Net::IApplicationApiService> Api;
        std::shared_ptr<Framework::IPlayerService> Player;
        std::shared_ptr<IPlayerViewModel> PlayerView;
        std::shared_ptr<ISupportService> Support;
        // The moments album's cards; none until the album is built (every pack then reads "Common").
        CardRarityLookup Cards;
    };

    explicit InboxService(Dependencies dependencies);

    void Initialize() override;
    void Dispose() override;

    const MessageList& Messages() const override { return messages_; }
    Rx::ReadOnlyReactiveProperty<int> NewMessages() const override { return newMessages_; }
    void ShowPopup() override;
    bool TryAddToInbox(const Api::BonusReward& reward,
                       std::function<Rx::Observable<Rx::Unit>()> makeStep) override;
    void ReceiveNewMessage(const Api::PlayerMessageData& message) override;

private:
    // Builds the message of a record; throws std::out_of_range for a type the client does not know.
    std::shared_ptr<InboxMessage> BuildOperatorMessage(const Api::PlayerMessageData& record);
    void Add(const std::shared_ptr<InboxMessage>& message);
    void OnMessageClick(const std::shared_ptr<InboxMessage>& message);
    void RemoveMessage(const std::shared_ptr<InboxMessage>& message);
    void MarkReadOnServer(const std::string& id);
    void CountUnread();
    bool Holds(const std::string& id) const;
    // Wraps an action so that it does nothing once the service has ended.
    std::function<void()> WhileAlive(std::function<void()> action) const;

    Dependencies deps_;
    MessageList messages_;
    Rx::ReactiveProperty<int> newMessages_{0};
    bool addToBegin_ = false;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
