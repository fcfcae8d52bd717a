#pragma once

#include "platform/rx/Disposable.h"

namespace Tovak::Rx::Detail {

// One disposable held until it is replaced or the slot is disposed; after that, whatever is put in
// is disposed at once. The state behind SerialDisposable and SingleAssignmentDisposable.
class DisposableSlot final : public IDisposable {
public:
    // Puts the item in; the one it replaces is disposed.
    void Put(Disposable item);
    Disposable Get() const { return current_; }
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    bool disposed_ = false;
    Disposable current_;
};

}  // namespace Tovak::Rx::Detail
