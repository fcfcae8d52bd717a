#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Api {
class HostAppNotification;
class HostFollowedNotification;
class PlayerJoinedNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {

// What the room's socket tells the host's screens: messages for them, follows, players joining.
class IHostApiService {
public:
    virtual ~IHostApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() = 0;
    virtual Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() = 0;
    virtual Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&>& PlayerJoined() = 0;
};

}  // namespace Tovak::Net
