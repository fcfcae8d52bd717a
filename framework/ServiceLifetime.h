#pragma once

#include <memory>

#include "platform/rx/CompositeDisposable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Framework {

// What a service's work hangs on between its Initialize and its Dispose: a dispose list and a
// cancellation source. Shared by the plain and the scene-object service bases.
class ServiceLifetime {
public:
    // Everything the service subscribed to or started; disposed together, in the order of addition, when
    // the service ends. Null before the first Initialize.
    std::shared_ptr<Rx::CompositeDisposable> DisposeWithService;

    // The token of the live cancellation source; throws std::logic_error before Initialize and after
    // Dispose, where no work may be started.
    Tasks::CancellationToken CancelWithService() const;

protected:
    ServiceLifetime() = default;
    ~ServiceLifetime() = default;

    // A new, empty dispose list and a new cancellation source.
    void BeginServiceLifetime();
    // Cancels and releases the source first, so that tasks see cancellation before their subscriptions
    // are cut, then disposes the list. Nothing happens before the first begin.
    void EndServiceLifetime();

private:
    std::unique_ptr<Tasks::CancellationTokenSource> source_;
};

}  // namespace Tovak::Framework
