#pragma once

#include <concepts>
#include <exception>
#include <memory>

#include "platform/rx/Unit.h"

namespace Tovak::Rx {

// Receives a stream's notifications: any number of values, then at most one error or completion.
template <typename T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

// A shared handle to an observer, as handed to the function of Observable<>::Create. An empty handle
// ignores every call.
template <typename T>
class Observer {
public:
    Observer() = default;
    Observer(std::shared_ptr<IObserver<T>> impl) : impl_(std::move(impl)) {}  // NOLINT: a handle

    void OnNext(const T& value) const {
        if (impl_) {
            impl_->OnNext(value);
        }
    }
    void OnError(std::exception_ptr error) const {
        if (impl_) {
            impl_->OnError(std::move(error));
        }
    }
    void OnCompleted() const {
        if (impl_) {
            impl_->OnCompleted();
        }
    }

    void EmitAndComplete(const T& value) const {
        OnNext(value);
        OnCompleted();
    }
    void EmitAndComplete() const requires std::same_as<T, Unit> { EmitAndComplete(Unit{}); }

    explicit operator bool() const { return impl_ != nullptr; }
    const std::shared_ptr<IObserver<T>>& Impl() const { return impl_; }

private:
    std::shared_ptr<IObserver<T>> impl_;
};

}  // namespace Tovak::Rx
