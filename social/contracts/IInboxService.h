#pragma once

#include <functional>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The inbox.
class IInboxService {
public:
    virtual ~IInboxService() = default;

    // Offers a reward to the inbox: true when the inbox takes it (it holds the reward's id already, or the
    // reward's type becomes a message whose button runs the step the factory builds); false for the types
    // the inbox does not take.
    virtual bool TryAddToInbox(const Api::BonusReward& reward,
                               std::function<Rx::Observable<Rx::Unit>()> makeStep) = 0;
};

}  // namespace Tovak::Application
