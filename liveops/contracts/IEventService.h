#pragma once

namespace Tovak::Api {
enum PlayerEvent : int;
}  // namespace Tovak::Api

namespace Tovak::LiveOps {

// The live-ops events as the rest of the game reports to them. Main thread only.
class IEventService {
public:
    virtual ~IEventService() = default;

    // Counts one player action towards the tasks of the active events.
    virtual void TrackPlayerEvent(Api::PlayerEvent playerEvent) = 0;
};

}  // namespace Tovak::LiveOps
