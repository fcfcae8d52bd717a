#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Slots {

// A solo game's win fanfare as its spin flow plays it; the solo fanfare view implements it.
class ISoloFanfareView {
public:
    virtual ~ISoloFanfareView() = default;

    virtual std::string Name() const = 0;
    // Shows the fanfare and starts its animation (and its sound).
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // One unit when the animation has finished.
    virtual Rx::Observable<Rx::Unit> AnimationFinished() = 0;
};

}  // namespace Tovak::Slots
