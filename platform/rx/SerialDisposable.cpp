/*
 * Forwards each call to one slot held by shared_ptr; the handle from AsDisposable shares that
 * slot, so disposing either one ends both, and the handle may outlive this object.
 */
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Rx {

SerialDisposable::SerialDisposable() : slot_(std::make_shared<Detail::DisposableSlot>()) {}
SerialDisposable::~SerialDisposable() {
    slot_->Dispose();
}

void SerialDisposable::Set(Disposable item) {
    slot_->Put(std::move(item));
}
Disposable SerialDisposable::Get() const {
    return slot_->Get();
}
void SerialDisposable::Dispose() {
    slot_->Dispose();
}
bool SerialDisposable::IsDisposed() const {
    return slot_->IsDisposed();
}
Disposable SerialDisposable::AsDisposable() const {
    return Disposable(slot_);
}

}  // namespace Tovak::Rx
