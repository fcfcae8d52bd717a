#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/core/FreshCopy.h"
#include "platform/core/IDisposable.h"
#include "platform/core/Liveness.h"

namespace Tovak::Rx {

class CompositeDisposable;

using Core::IDisposable;

// A shared handle to a disposable. Copies refer to the same resource, and dropping the last handle
// does not dispose it: a subscription whose handle is dropped runs on, as long as its source does. So
// a handle is never dropped unnoticed ([[nodiscard]]): it is kept, disposed, or given to an owner with
// AddTo, which ends it with the owner. A default handle holds nothing, and disposing it does nothing.
// Inside a Core::FreshCopyScope (a component's copy) a copy holds nothing: the copy has not subscribed.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> impl) : impl_(std::move(impl)) {}
    Disposable(const Disposable& other)
        : impl_(Core::SharedOrFresh(other.impl_, [] { return std::shared_ptr<IDisposable>(); })) {}
    Disposable(Disposable&&) noexcept = default;
    Disposable& operator=(const Disposable&) = default;
    Disposable& operator=(Disposable&&) noexcept = default;
    ~Disposable() = default;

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
    // Disposes it when the token's owner dies, or at once when it is dead (a default token is).
    const Disposable& AddTo(const Core::LivenessToken& owner) const;
    // Disposes it when the owner dies: a component at its destroy step (after OnDestroy), a scene
    // object when it is destroyed; anything with a liveness token.
    template <class Owner>
    requires requires(const Owner& owner) {
        { owner.Token() } -> std::same_as<Core::LivenessToken>;
    }
    const Disposable& AddTo(const Owner& owner) const { return AddTo(owner.Token()); }

    bool IsEmpty() const { return impl_ == nullptr; }
    const std::shared_ptr<IDisposable>& Impl() const { return impl_; }

private:
    std::shared_ptr<IDisposable> impl_;
};

}  // namespace Tovak::Rx
