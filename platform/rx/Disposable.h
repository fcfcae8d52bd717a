#pragma once

#include <functional>
#include <memory>

#include "platform/core/IDisposable.h"

namespace Tovak::Rx {

class CompositeDisposable;

using Core::IDisposable;

// A shared handle to a disposable. Copies refer to the same resource, and dropping the last handle
// does not dispose it: a subscription whose handle is dropped runs on, as long as its source does.
// A default handle holds nothing, and disposing it does nothing.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> impl) : impl_(std::move(impl)) {}

    // Runs the action at the first Dispose, never again.
    static Disposable Create(std::function<void()> action);
    static Disposable Empty() { return Disposable(); }

    void Dispose() const {
        if (impl_) {
            impl_->Dispose();
        }
    }

    // Puts this handle on the composite's dispose list; returns the handle for chaining.
    const Disposable& AddTo(CompositeDisposable& composite) const;

    bool IsEmpty() const { return impl_ == nullptr; }
    const std::shared_ptr<IDisposable>& Impl() const { return impl_; }

private:
    std::shared_ptr<IDisposable> impl_;
};

}  // namespace Tovak::Rx
