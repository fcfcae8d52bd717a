#pragma once

#include <vector>

#include "liveops/contracts/IEventService.h"

namespace Tovak::LiveOps {

// Records every tracked player event, in order.
class FakeEventService final : public IEventService {
public:
    void TrackPlayerEvent(Api::PlayerEvent playerEvent) override { tracked.push_back(playerEvent); }

    std::vector<Api::PlayerEvent> tracked;
};

}  // namespace Tovak::LiveOps
