#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// What the engine's online services are started with.
struct OnlineServicesOptions {
    std::string environmentName;
};

// The game engine's online services: one start, which fires once and completes on success and fails with
// the reason otherwise.
class IEngineOnlineServices {
public:
    virtual ~IEngineOnlineServices() = default;
    virtual Rx::Observable<Rx::Unit> Initialize(const OnlineServicesOptions& options) = 0;
};

}  // namespace Tovak::Application
