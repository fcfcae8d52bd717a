/*
 * Owns the state that its tokens share and, for a linked source, the registrations on its parents.
 */
#include "platform/tasks/CancellationTokenSource.h"

#include <utility>

#include "platform/tasks/Detail/CancellationState.h"

namespace Tovak::Tasks {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    // Must come before Dispose, which sets disposed_ and so turns Cancel into a no-op.
    Cancel();
    Dispose();
}

// The state is shared with the old source, not taken, so the old one can still be asked for its
// status. Marking it disposed keeps its destructor from cancelling the tokens that now belong
// here.
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(other.state_),
      links_(std::move(other.links_)),
      disposed_(std::exchange(other.disposed_, true)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = other.state_;
        links_ = std::move(other.links_);
        disposed_ = std::exchange(other.disposed_, true);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    // Held weakly, so that the parents' callbacks do not keep this source's state alive.
    std::weak_ptr<Detail::CancellationState> weak = source.state_;
    for (const CancellationToken& token : tokens) {
        source.links_.push_back(token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
        // A token already cancelled runs the callback inside Register, so further links would be
        // pointless.
        if (source.IsCancellationRequested()) {
            break;
        }
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    if (!disposed_) {
        state_->Cancel();
    }
}

void CancellationTokenSource::Dispose() {
    disposed_ = true;
    links_.clear();
}

}  // namespace Tovak::Tasks
