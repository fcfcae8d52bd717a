#pragma once

#include <memory>

#include "net/ApiReply.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
class MiniGameResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

struct MiniGameConfiguration;

// The bingo room's mini game: its configuration from each join, whether it is on, and its spins.
class IMiniGameApiService {
public:
    virtual ~IMiniGameApiService() = default;

    // Null when the join reply carries no configuration.
    virtual Core::Event<const std::shared_ptr<const MiniGameConfiguration>&>& MiniGameConfigReceived() = 0;
    // POST "minigame/spin". Spends: not sent again once it may have reached the server.
    virtual ApiReply<Api::MiniGameResponse> SpinMiniGame() = 0;
    virtual bool IsMiniGameEnabled() const = 0;
};

}  // namespace Tovak::Net
