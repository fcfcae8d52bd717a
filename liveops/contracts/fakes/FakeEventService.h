#pragma once

#include <string>
#include <vector>

#include "liveops/contracts/IEventService.h"

namespace Tovak::LiveOps {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeEventService final : public IEventService {
public:
    void TrackPlayerEvent(Api::PlayerEvent playerEvent) override {
        calls.push_back("TrackPlayerEvent " + std::to_string(static_cast<int>(playerEvent)));
    }

    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::LiveOps
