#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::SlotClient {

// The machine's anticipation effect as the game drives it: a frame around the whole machine and a frame that
// moves from reel to reel. Positions are world positions.
class IReelsAnticipationView {
public:
    virtual ~IReelsAnticipationView() = default;

    // Starts a new anticipation: the next reel frame is placed without gliding.
    virtual void ResetAnticipation() = 0;
    virtual void ShowReelFrame(Engine::Vector3 destPosition) = 0;
    // Emits once, delay seconds after it is subscribed, when the reel frame has gone.
    virtual Rx::Observable<Rx::Unit> HideReelFrame(float delay) = 0;
    virtual void ShowSlotFrame(Engine::Vector3 fromPosition) = 0;
    virtual void HideSlotFrame() = 0;
    virtual bool IsWildsAnticipationTriggered() const = 0;
    virtual void SetIsWildsAnticipationTriggered(bool triggered) = 0;
};

}  // namespace Tovak::SlotClient
