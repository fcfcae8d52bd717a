/*
 * Guards one request for the player's unread messages and passes a non-null reply to the caller's
 * callback.
 */
#include "social/inbox/UnreadPlayerMessages.h"

#include <utility>

#include "framework/Config.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"

namespace Tovak::Application {

Rx::Disposable FetchUnreadPlayerMessages(
    Net::IApplicationApiService& api, const Framework::IPlayerService& player,
    std::function<void(const Api::UnreadPlayerMessagesResponse&)> onReply) {
    // Either condition returns before the API is touched, so the empty Disposable has no
    // subscription behind it and onReply is not called.
    if (!player.NeedToReadMessages() || Framework::Config::IsHostApplication) {
        return Rx::Disposable();
    }
    // The callback is moved into the subscription, so it doesn't depend on the caller's copy once
    // this function has returned.
    return api.GetUnreadPlayerMessages().Subscribe(
        [onReply = std::move(onReply)](const std::shared_ptr<Api::UnreadPlayerMessagesResponse>& reply) {
            if (reply != nullptr) {
                onReply(*reply);
            }
        },
        [](std::exception_ptr error) {
            Framework::Log::Error("GetUnreadPlayerMessages failed", std::move(error));
        });
}

}  // namespace Tovak::Application
