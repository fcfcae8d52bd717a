#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The eggs and their incubator.
class IEggsViewModel {
public:
    virtual ~IEggsViewModel() = default;

    // The pop-ups of the eggs received meanwhile, one after the other; finishes when the last has closed.
    virtual Rx::Observable<Rx::Unit> ShowPendingEggs() = 0;
};

}  // namespace Tovak::Application
