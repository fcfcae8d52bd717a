/*
 * Ties disposables to an owner's death: tokens add them to the shared state, and Kill takes the
 * list and disposes it.
 */
#include "platform/core/Liveness.h"

#include <exception>
#include <utility>

#include "platform/core/Console.h"

namespace Tovak::Core {

namespace {

void DisposeReported(IDisposable& item) {
    try {
        item.Dispose();
    } catch (...) {
        Console::Exception(std::current_exception());
    }
}

}  // namespace

void LivenessToken::DisposeOnDeath(std::shared_ptr<IDisposable> item) const {
    if (item == nullptr) {
        return;
    }
    if (state_ != nullptr) {
        std::unique_lock lock(state_->mutex);
        // Kill clears the flag under this mutex, so an item is either in the list Kill takes or
        // disposed below.
        if (state_->alive.load(std::memory_order_acquire)) {
            state_->onDeath.push_back(std::move(item));
            return;
        }
    }
    DisposeReported(*item);
}

void Liveness::Kill() {
    std::vector<std::shared_ptr<IDisposable>> items;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->alive.exchange(false, std::memory_order_acq_rel)) {
            return;
        }
        items = std::move(state_->onDeath);
    }
    // Runs outside the lock, so a Dispose that calls DisposeOnDeath again does not deadlock.
    for (const auto& item : items) {
        DisposeReported(*item);
    }
}

}  // namespace Tovak::Core
