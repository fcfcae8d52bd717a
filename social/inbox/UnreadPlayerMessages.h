#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class UnreadPlayerMessagesResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// Fetches the player's unread operators' messages when the log-in said there are some and this is not the
// host application; a failure is logged and yields nothing. Empty (nothing asked) otherwise.
Rx::Disposable FetchUnreadPlayerMessages(
    Net::IApplicationApiService& api, const Framework::IPlayerService& player,
    std::function<void(const Api::UnreadPlayerMessagesResponse&)> onReply);

}  // namespace Tovak::Application
