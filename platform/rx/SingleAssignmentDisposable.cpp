/*
 * Pairs a shared slot with a flag that Dispose leaves alone, so one Set is still accepted after
 * disposal and a second throws.
 */
#include "platform/rx/SingleAssignmentDisposable.h"

#include <stdexcept>

namespace Tovak::Rx {

SingleAssignmentDisposable::SingleAssignmentDisposable()
    : slot_(std::make_shared<Detail::DisposableSlot>()) {}
SingleAssignmentDisposable::~SingleAssignmentDisposable() {
    slot_->Dispose();
}

void SingleAssignmentDisposable::Set(Disposable item) {
    if (set_) {
        throw std::logic_error("SingleAssignmentDisposable is already set");
    }
    // Raised before Put, so a Set that is called again from within Put throws too.
    set_ = true;
    slot_->Put(std::move(item));
}

bool SingleAssignmentDisposable::IsSet() const {
    return set_;
}
void SingleAssignmentDisposable::Dispose() {
    slot_->Dispose();
}
bool SingleAssignmentDisposable::IsDisposed() const {
    return slot_->IsDisposed();
}
Disposable SingleAssignmentDisposable::AsDisposable() const {
    return Disposable(slot_);
}

}  // namespace Tovak::Rx
