#pragma once

#include <functional>
#include <memory>

#include "platform/tasks/CancellationTokenRegistration.h"

namespace Tovak::Tasks {

// The observing side of a cancellation source. A default token (None) is never cancelled.
// Tokens are cheap to copy; every copy sees the same source.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return CancellationToken(); }

    bool IsCancellationRequested() const;
    // False for the empty token: nothing can ever cancel it.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException when cancellation has been requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs synchronously inside Cancel, in registration order, on the cancelling
    // thread; at once when cancellation was already requested. The empty token never calls it.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> state_;
};

}  // namespace Tovak::Tasks
