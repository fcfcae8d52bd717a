#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The game engine's online services, started once by the overlay's loading phase.
class IOnlineServicesService {
public:
    virtual ~IOnlineServicesService() = default;
    // Fires once and completes when the start has ended, whether it succeeded or not.
    virtual Rx::Observable<Rx::Unit> InitializeOnlineServices() = 0;
};

}  // namespace Tovak::Application
