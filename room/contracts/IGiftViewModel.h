#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Tovak::Api {
class GiftItem;
class GiftNotification;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The room's gifts as the views see them: the catalogue, the gifts arriving in the room and sending one to
// the host.
class IGiftViewModel {
public:
    virtual ~IGiftViewModel() = default;

    // One per gift anyone sent in the room, in the order the room tells them.
    virtual Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() = 0;
    // The catalogue as the log-in's configuration gave it; none before one arrived.
    virtual const std::optional<std::vector<Api::GiftItem>>& Gifts() const = 0;
    // The first catalogue entry of the gift; null when there is none.
    virtual const Api::GiftItem* GetGift(Api::ItemId giftId) const = 0;
    // Sends the gift once; a failure is shown to the player.
    virtual void SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) = 0;
};

}  // namespace Tovak::Application
