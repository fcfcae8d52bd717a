#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Api {
class PlayerMessageData;
}  // namespace Tovak::Api

namespace Tovak::Net {

// An operator's messages to the player: pushed in the room, and the unread ones fetched after a join.
class IPlayerMessageApiService {
public:
    virtual ~IPlayerMessageApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::PlayerMessageData>&>& PlayerMessageReceived() = 0;
};

}  // namespace Tovak::Net
