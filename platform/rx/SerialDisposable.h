#pragma once

#include <memory>

#include "platform/rx/Detail/DisposableSlot.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Rx {

// Holds one disposable at a time: setting a new one disposes the one before. After Dispose, a new one
// is disposed at once. Disposes itself when destroyed.
class SerialDisposable {
public:
    SerialDisposable();
    ~SerialDisposable();
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    void Set(Disposable item);
    Disposable Get() const;
    void Dispose();
    bool IsDisposed() const;

    Disposable AsDisposable() const;

private:
    std::shared_ptr<Detail::DisposableSlot> slot_;
};

}  // namespace Tovak::Rx
