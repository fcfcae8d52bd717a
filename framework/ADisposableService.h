#pragma once

#include "framework/ServiceLifetime.h"
#include "platform/di/Lifetime.h"

namespace Tovak::Framework {

// The base of plain services: the container calls Initialize when the service's context has been built
// and Dispose when it ends. A subclass that overrides Initialize calls the base first, then subscribes
// and starts its work, adding every subscription to DisposeWithService and passing CancelWithService to
// every task.
class ADisposableService : public ServiceLifetime, public Di::IInitializable, public Core::IDisposable {
public:
    void Initialize() override { BeginServiceLifetime(); }
    void Dispose() override { EndServiceLifetime(); }

protected:
    ADisposableService() = default;
};

}  // namespace Tovak::Framework
