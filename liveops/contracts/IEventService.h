#pragma once

namespace Tovak::Api {
enum PlayerEvent : int;
}  // namespace Tovak::Api

namespace Tovak::LiveOps {

// The live-ops events.
class IEventService {
public:
    virtual ~IEventService() = default;
    // Counts one player action towards the active events' tasks.
    virtual void TrackPlayerEvent(Api::PlayerEvent playerEvent) = 0;
};

}  // namespace Tovak::LiveOps
