#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The start of the engine's online services.
class IOnlineServicesService {
public:
    virtual ~IOnlineServicesService() = default;
    // Emits once and completes when the start has ended, whether it succeeded or not.
    virtual Rx::Observable<Rx::Unit> InitializeOnlineServices() = 0;
};

}  // namespace Tovak::Application
