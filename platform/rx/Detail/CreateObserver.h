#pragma once

#include <exception>
#include <memory>

#include "platform/rx/Detail/Sink.h"
#include "platform/rx/Observer.h"

namespace Tovak::Rx::Detail {

// The observer that Observable<>::Create hands to its function. It keeps the grammar (nothing after an
// error or completion, nothing after the subscription is disposed), releases the function's resource
// when the stream ends, and forgets its downstream once ended.
template <typename T>
class CreateObserver final : public IObserver<T> {
public:
    explicit CreateObserver(Observer<T> downstream)
        : downstream_(std::move(downstream)), subscription_(std::make_shared<SinkSubscription>()) {}

    void OnNext(const T& value) override {
        if (subscription_->IsDone()) {
            return;
        }
        Observer<T> downstream = downstream_;  // the call may end this observer
        downstream.OnNext(value);
    }

    void OnError(std::exception_ptr error) override {
        if (subscription_->IsDone()) {
            return;
        }
        Observer<T> downstream = End();
        downstream.OnError(std::move(error));
    }

    void OnCompleted() override {
        if (subscription_->IsDone()) {
            return;
        }
        Observer<T> downstream = End();
        downstream.OnCompleted();
    }

    void SetResource(Disposable resource) { subscription_->SetUpstream(std::move(resource)); }
    bool IsDone() const { return subscription_->IsDone(); }
    Disposable Subscription() const { return Disposable(subscription_); }

private:
    Observer<T> End() {
        subscription_->End();
        Observer<T> downstream = std::move(downstream_);
        downstream_ = Observer<T>();
        return downstream;
    }

    Observer<T> downstream_;
    std::shared_ptr<SinkSubscription> subscription_;
};

}  // namespace Tovak::Rx::Detail
