#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The linked bingo hall.
class IBingoHallViewModel {
public:
    virtual ~IBingoHallViewModel() = default;
    // Completes at once without a bingo-hall id; otherwise links it and fails when the request fails.
    virtual Rx::Observable<Rx::Unit> LinkBingoHall() = 0;
    // The promotion is on for this player.
    virtual bool Enabled() const = 0;
};

}  // namespace Tovak::Application
