#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Slots {

// A solo game's free-spin pop-up as its game service shows it; the solo free-spin view implements it. It
// covers the reels and takes the input while it is shown.
class ISoloFreeSpinFanfareView {
public:
    virtual ~ISoloFreeSpinFanfareView() = default;

    // Shows the form the host's free-spin state calls for: the trigger ("{0} FREE SPINS") while spins are
    // left, the complete form once a series has ended; a restore shows the trigger form of a pending series.
    virtual void Show(bool isRestoreState) = 0;
    virtual void Hide() = 0;
    // One unit when the player pressed one of its buttons.
    virtual Rx::Observable<Rx::Unit> AnimationFinished() = 0;
};

}  // namespace Tovak::Slots
