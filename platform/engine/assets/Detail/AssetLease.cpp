/*
 * Ties handles to a shared operation through leases, each counting as one reference. Make links
 * both ways: the lease owns the operation, and the operation's callback owns the lease until the
 * operation ends. From there a lease goes through OnDone, which runs its callbacks, or through
 * Release, which discards them and may drop the operation. A null operation_ marks a released
 * lease, and the other methods check it first.
 */
#include "platform/engine/assets/Detail/AssetLease.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/tasks/CancellationToken.h"

namespace Tovak::Engine::Detail {

AssetOperation::AssetOperation(std::string debugName, std::string address, Di::TypeId type,
                               AssetSystem& system, Core::LivenessToken systemAlive)
    : AsyncOperation(std::move(debugName)),
      address(std::move(address)),
      type(type),
      system(&system),
      systemAlive(std::move(systemAlive)) {}

std::shared_ptr<AssetLease> AssetLease::Make(std::shared_ptr<AssetOperation> operation, bool autoRelease) {
    std::shared_ptr<AssetLease> lease(new AssetLease());
    lease->debugName_ = operation->DebugName();
    // Cleared for an operation that has already ended, since Completed below then runs OnDone at
    // once and would release the lease before the caller receives it.
    lease->autoRelease_ = autoRelease && !operation->IsDone();
    ++operation->referenceCount;
    operation->leases.push_back(lease);
    lease->operation_ = operation;
    // Held by the operation until it ends, so that callbacks run when every copy of the handle is gone.
    operation->Completed(
        [lease](AsyncOperation& done) { lease->OnDone(static_cast<AssetOperation&>(done)); });
    return lease;
}

void AssetLease::AddCallback(std::function<void(AssetOperation&)> callback) {
    if (operation_ == nullptr || !callback) {
        return;
    }
    if (!operation_->IsDone()) {
        callbacks_.push_back(std::move(callback));
        return;
    }
    try {
        callback(*operation_);
    } catch (...) {
        Core::Console::Exception(std::current_exception());
    }
}

void AssetLease::CancelWith(const Tasks::CancellationToken& token) {
    if (!token.CanBeCanceled() || operation_ == nullptr || operation_->IsDone()) {
        return;
    }
    // The weak pointer keeps the token from prolonging the lease's life, and the check on
    // operation_ avoids the error Release reports for a second call.
    cancellation_ = token.Register([weak = weak_from_this()] {
        const std::shared_ptr<AssetLease> lease = weak.lock();
        if (lease != nullptr && lease->operation_ != nullptr) {
            lease->Release();
        }
    });
}

void AssetLease::OnDone(AssetOperation& operation) {
    // The operation still holds a released lease through its callback, so its ending can arrive
    // here after Release.
    if (operation_ == nullptr) {
        return;
    }
    cancellation_.Dispose();
    // Run from a local list, so a callback that releases this handle does not disturb the loop.
    const std::vector<std::function<void(AssetOperation&)>> callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (const auto& callback : callbacks) {
        try {
            callback(operation);
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }
    // Tested again because a callback may have released the lease meanwhile.
    if (autoRelease_ && operation_ != nullptr) {
        Release();
    }
}

void AssetLease::Release() {
    if (operation_ == nullptr) {
        Core::Console::Error("The handle of " + debugName_ + " has been released already");
        return;
    }
    // The local keeps the operation alive through Drop below, while the emptied member makes a
    // nested Release stop at the check above.
    const std::shared_ptr<AssetOperation> operation = std::move(operation_);
    operation_.reset();
    cancellation_.Dispose();
    // Dropped at the end: the tasks waiting through this lease end cancelled once its state is settled.
    const std::vector<std::function<void(AssetOperation&)>> dropped = std::move(callbacks_);
    callbacks_.clear();
    std::erase_if(operation->leases, [this](const std::weak_ptr<AssetLease>& held) {
        const std::shared_ptr<AssetLease> lease = held.lock();
        return lease == nullptr || lease.get() == this;
    });
    // With two leases the first release leaves 1 and the second reaches 0 and calls Drop. A lease
    // destroyed without Release does not lower the count. The system pointer is raw, so it is
    // followed only while systemAlive holds.
    if (--operation->referenceCount == 0 && operation->systemAlive) {
        operation->system->Drop(*operation);
    }
}

}  // namespace Tovak::Engine::Detail
