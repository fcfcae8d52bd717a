#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "social/contracts/IInboxMessage.h"

namespace Tovak::Api {
class BonusReward;
class PlayerMessageData;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The inbox: the pending rewards and the operators' messages, and the count of the unread ones.
class IInboxService {
public:
    using MessageList = Rx::ReactiveCollection<std::shared_ptr<IInboxMessage>>;

    virtual ~IInboxService() = default;

    // The listed messages; views watch additions and removals and never change the list.
    virtual const MessageList& Messages() const = 0;
    // The number of listed messages not yet read.
    virtual Rx::ReadOnlyReactiveProperty<int> NewMessages() const = 0;
    virtual void ShowPopup() = 0;
    // Offers a reward to the inbox: true when the inbox takes it (it holds the reward's id already, or the
    // reward's type becomes a message whose button runs the step the factory builds); false for the types
    // the inbox does not take.
    virtual bool TryAddToInbox(const Api::BonusReward& reward,
                               std::function<Rx::Observable<Rx::Unit>()> makeStep) = 0;
    // Adds an operators' message, or ignores it (a listed id, an expired or unreadable record).
    virtual void ReceiveNewMessage(const Api::PlayerMessageData& message) = 0;
};

}  // namespace Tovak::Application
