/*
 * Keeps one disposable and updates its own state before disposing the old one, so a dispose that
 * comes back here finds the new state.
 */
#include "platform/rx/Detail/DisposableSlot.h"

namespace Tovak::Rx::Detail {

void DisposableSlot::Put(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    Disposable previous = std::move(current_);
    current_ = std::move(item);
    previous.Dispose();
}

void DisposableSlot::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    Disposable current = std::move(current_);
    current_ = Disposable();
    current.Dispose();
}

}  // namespace Tovak::Rx::Detail
