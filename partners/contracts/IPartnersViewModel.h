#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The partners event.
class IPartnersViewModel {
public:
    virtual ~IPartnersViewModel() = default;

    // The event is over (or none runs).
    virtual bool HasPartnersEnded() const = 0;
    // Loads the event's data; one value, or the request's error.
    virtual Rx::Observable<Rx::Unit> GetEventData() = 0;
};

}  // namespace Tovak::Application
