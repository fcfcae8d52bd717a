/*
 * Runs the start and end of a service's working life, with source_ as the mark of whether it is
 * live: begin creates it, end takes it away, and CancelWithService throws without it.
 */
#include "framework/ServiceLifetime.h"

#include <stdexcept>

namespace Tovak::Framework {

Tasks::CancellationToken ServiceLifetime::CancelWithService() const {
    if (!source_) {
        throw std::logic_error(
            "CancelWithService is read outside the service's life (before Initialize or "
            "after Dispose)");
    }
    return source_->Token();
}

// Replaces both objects without disposing the old ones, so a service that starts again must have
// ended first.
void ServiceLifetime::BeginServiceLifetime() {
    DisposeWithService = std::make_shared<Rx::CompositeDisposable>();
    source_ = std::make_unique<Tasks::CancellationTokenSource>();
}

void ServiceLifetime::EndServiceLifetime() {
    if (source_) {
        // Taken out first: a cancellation callback that reads CancelWithService finds the service ended.
        std::unique_ptr<Tasks::CancellationTokenSource> source = std::move(source_);
        source->Cancel();
        source->Dispose();
    }
    if (DisposeWithService) {
        DisposeWithService->Dispose();
    }
}

}  // namespace Tovak::Framework
