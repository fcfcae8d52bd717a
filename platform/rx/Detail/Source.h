#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

namespace Tovak::Rx::Detail {

// The subscribe side of an observable: what runs when an observer subscribes.
template <typename T>
class ISource {
public:
    virtual ~ISource() = default;
    virtual Disposable Subscribe(const Observer<T>& observer) const = 0;
};

template <typename T, typename F>
class FunctionSource final : public ISource<T> {
public:
    explicit FunctionSource(F function) : function_(std::move(function)) {}
    Disposable Subscribe(const Observer<T>& observer) const override { return function_(observer); }

private:
    F function_;
};

}  // namespace Tovak::Rx::Detail
