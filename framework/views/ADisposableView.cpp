/*
 * Keeps a view's two endings: the cancellation source exists from construction, the dispose list
 * from OnStart, and OnDestroy ends whichever is there.
 */
#include "framework/views/ADisposableView.h"

#include <stdexcept>

namespace Tovak::Framework {

ADisposableView::ADisposableView() : destroySource_(std::make_unique<Tasks::CancellationTokenSource>()) {}

ADisposableView::ADisposableView(const ADisposableView& other)
    : Engine::Component(other), destroySource_(std::make_unique<Tasks::CancellationTokenSource>()) {}

ADisposableView::~ADisposableView() = default;

Rx::CompositeDisposable& ADisposableView::DisposeOnDestroy() {
    if (disposeOnDestroy_ == nullptr) {
        throw std::logic_error("DisposeOnDestroy is made by the view's start step");
    }
    return *disposeOnDestroy_;
}

Tasks::CancellationToken ADisposableView::CancelOnDestroy() const {
    if (destroySource_ == nullptr) {
        throw std::logic_error("CancelOnDestroy read after the view was destroyed");
    }
    return destroySource_->Token();
}

void ADisposableView::OnStart() {
    disposeOnDestroy_ = std::make_unique<Rx::CompositeDisposable>();
}

void ADisposableView::OnDestroy() {
    if (destroySource_ != nullptr) {
        // Moved out before cancelling, so code run by the cancellation finds the member null:
        // CancelOnDestroy throws there, and a second destroy step skips this block.
        std::unique_ptr<Tasks::CancellationTokenSource> source = std::move(destroySource_);
        source->Cancel();
        source->Dispose();
    }
    if (disposeOnDestroy_ != nullptr) {
        // The list is disposed but kept, so HasDisposeOnDestroy stays true afterwards.
        disposeOnDestroy_->Dispose();
    }
}

}  // namespace Tovak::Framework
