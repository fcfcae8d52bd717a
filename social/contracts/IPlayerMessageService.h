#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class PlayerMessageData;
}  // namespace Tovak::Api

namespace Tovak::Application {

// A queue of operators' messages that can be shown one after another.
class IPlayerMessageService {
public:
    virtual ~IPlayerMessageService() = default;

    virtual void ReceiveNewMessage(const Api::PlayerMessageData& message) = 0;
    // Shows each queued message in turn, the next once the last has closed; completes after the last.
    virtual Rx::Observable<Rx::Unit> ShowAllMessages() = 0;
};

}  // namespace Tovak::Application
