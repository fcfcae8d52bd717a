/*
 * Ties a callback to a move-only handle that holds the state weakly, so a registration kept for
 * long does not keep the state alive.
 */
#include "platform/tasks/CancellationTokenRegistration.h"

#include <utility>

#include "platform/tasks/Detail/CancellationState.h"

namespace Tovak::Tasks {

CancellationTokenRegistration::CancellationTokenRegistration(
    std::weak_ptr<Detail::CancellationState> state, std::shared_ptr<Detail::CancellationCallback> node)
    : state_(std::move(state)), node_(std::move(node)) {}

CancellationTokenRegistration::~CancellationTokenRegistration() {
    Dispose();
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), node_(std::move(other.node_)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far must go first; overwriting node_ alone would leave it
        // registered with no handle to remove it.
        Dispose();
        state_ = std::move(other.state_);
        node_ = std::move(other.node_);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    // Both members are emptied before the removal, so a second Dispose finds nothing to do.
    auto node = std::exchange(node_, nullptr);
    auto state = std::exchange(state_, {}).lock();
    if (node != nullptr && state != nullptr) {
        state->Unregister(node);
    }
}

}  // namespace Tovak::Tasks
