#pragma once

#include <memory>

#include "net/ApiReply.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
class GiftNotification;
class GiftResponse;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Net {

// Gifts in the room: those anyone sends, and the player's own purchase.
class IGiftApiService {
public:
    virtual ~IGiftApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() = 0;
    // POST "gifts/purchase-gift" for the room of the last join, at the player's current level. Spends: not
    // sent again once it may have reached the server.
    virtual ApiReply<Api::GiftResponse> SendGift(Api::ItemId gift, bool freeGift) = 0;
};

}  // namespace Tovak::Net
