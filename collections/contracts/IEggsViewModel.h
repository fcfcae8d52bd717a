#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The eggs and their incubator.
class IEggsViewModel {
public:
    virtual ~IEggsViewModel() = default;

    // The pop-ups of the eggs received meanwhile, one after the other; finishes when the last has closed.
    virtual Rx::Observable<Rx::Unit> ShowPendingEggs() = 0;
    // Fetches the player's eggs and applies them.
    virtual Rx::Observable<Rx::Unit> UpdateStatus() = 0;
    // True when the egg in progress has reached its incubation end.
    virtual bool HasEggToOpen() const = 0;
    virtual Core::Event<>& OnEggReadyToOpen() = 0;
    // Raised with the egg's id.
    virtual Core::Event<const std::string&>& OnEggOpened() = 0;
};

}  // namespace Tovak::Application
