#pragma once

#include <memory>

#include "platform/rx/Detail/DisposableSlot.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Rx {

// Holds one disposable that is set once, possibly after the holder was disposed: then it is disposed
// the moment it is set. Setting twice is a programming error (std::logic_error). Disposes itself when
// destroyed.
class SingleAssignmentDisposable {
public:
    SingleAssignmentDisposable();
    ~SingleAssignmentDisposable();
    SingleAssignmentDisposable(const SingleAssignmentDisposable&) = delete;
    SingleAssignmentDisposable& operator=(const SingleAssignmentDisposable&) = delete;

    void Set(Disposable item);
    bool IsSet() const;
    void Dispose();
    bool IsDisposed() const;

    Disposable AsDisposable() const;

private:
    std::shared_ptr<Detail::DisposableSlot> slot_;
    bool set_ = false;
};

}  // namespace Tovak::Rx
