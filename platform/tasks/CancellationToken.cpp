/*
 * Forwards to the state shared with the source, and treats a null state as a token that is never
 * cancelled.
 */
#include "platform/tasks/CancellationToken.h"

#include "platform/tasks/Detail/CancellationState.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks {

bool CancellationToken::IsCancellationRequested() const {
    return state_ != nullptr && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (state_ == nullptr) {
        return {};
    }
    auto node = state_->Register(std::move(callback));
    // Null means cancellation had already been requested and the callback has run inside Register,
    // so nothing is left to remove.
    if (node == nullptr) {
        return {};
    }
    return CancellationTokenRegistration(state_, std::move(node));
}

}  // namespace Tovak::Tasks
