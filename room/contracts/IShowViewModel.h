#pragma once

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The show: rooms, hosts and their schedules.
class IShowViewModel {
public:
    virtual ~IShowViewModel() = default;

    // Moves the player to the main room; a final failure is handled inside.
    virtual Rx::Observable<Rx::Unit> JoinMainRoom() = 0;
    // The hint that the room closes after the current round.
    virtual void SetHintRoomCloseActive(bool active) = 0;
    virtual Core::Event<>& ShowUpdated() = 0;
};

}  // namespace Tovak::Application
