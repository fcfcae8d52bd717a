/*
 * Turns a source's values into other values or into inner streams, by way of a selector the caller
 * gives. Each public method wraps the source with Lift, naming the sink that will stand between
 * the source and the downstream observer. The sinks call the selector through Invoke and test the
 * result before using it. The two that get streams back hand them to SubscribeInner together with
 * their own shared pointer, and take the inner notifications in InnerNext, InnerError and
 * InnerCompleted. They also drop the selector as soon as it has no further call to serve, so its
 * captures can go before the subscription does.
 */
#pragma once

// Select, SelectMany, ContinueWith, AsUnitObservable.

#include <cstdint>
#include <optional>

#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

template <typename T, typename U, typename F>
class SelectSink final : public Operator<T, U> {
public:
    SelectSink(Observer<U> downstream, F selector)
        : Operator<T, U>(std::move(downstream)), selector_(std::move(selector)) {}

    void OnNext(const T& value) override {
        if (this->IsDone()) {
            return;
        }
        if (auto result = this->Invoke(selector_, value)) {
            this->ForwardNext(*result);
        }
    }

private:
    F selector_;
};

// Merges the inner streams and completes when the source has ended and active_ is back to 0. With
// two values mapped, active_ is 2; the source's end changes nothing downstream, the first inner
// completion leaves 1, and the second reaches 0 and forwards the completion.
template <typename T, typename U, typename F>
class SelectManySink final : public Operator<T, U>,
                             public std::enable_shared_from_this<SelectManySink<T, U, F>> {
public:
    SelectManySink(Observer<U> downstream, F selector)
        : Operator<T, U>(std::move(downstream)), selector_(std::move(selector)) {}

    void OnNext(const T& value) override {
        if (this->IsDone() || !selector_) {
            return;
        }
        // Counted before the selector runs: a source that ends from inside it still waits for this one.
        ++active_;
        // OnCompleted reads this flag: a source that ends during the call must not destroy the
        // function that is still running, so the reset is left to the lines after the call.
        calling_ = true;
        auto inner = this->Invoke(*selector_, value);
        calling_ = false;
        if (sourceDone_) {
            selector_.reset();  // the source ended from inside the selector
        }
        // Without a result nothing is subscribed and active_ stays raised, so TryComplete cannot
        // forward a completion after it.
        if (inner) {
            SubscribeInner<U>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), *inner);
        }
    }

    void OnCompleted() override {
        sourceDone_ = true;
        if (!calling_) {
            selector_.reset();  // no more values to map: let go of what the selector holds
        }
        TryComplete();
    }

    void InnerNext(std::uint64_t, const U& value) { this->ForwardNext(value); }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t key) {
        --active_;
        this->Holder().Drop(key);
        TryComplete();
    }

private:
    void TryComplete() {
        if (sourceDone_ && active_ == 0) {
            this->ForwardCompleted();
        }
    }

    std::optional<F> selector_;
    bool calling_ = false;
    int active_ = 0;
    bool sourceDone_ = false;
};

// Keeps just the latest value and calls the selector once, when the source completes: for 1, 2, 3
// and an end it is called with 3. An empty source completes downstream without a call.
template <typename T, typename U, typename F>
class ContinueWithSink final : public Operator<T, U>,
                               public std::enable_shared_from_this<ContinueWithSink<T, U, F>> {
public:
    ContinueWithSink(Observer<U> downstream, F selector)
        : Operator<T, U>(std::move(downstream)), selector_(std::move(selector)) {}

    void OnNext(const T& value) override {
        if (!this->IsDone() && !continued_) {
            last_.emplace(value);
        }
    }

    void OnCompleted() override {
        if (this->IsDone() || continued_) {
            return;
        }
        if (!last_) {
            this->ForwardCompleted();
            return;
        }
        // Set before the call, because the selector gets a reference to last_: a value arriving
        // from inside it must not replace last_, nor a second completion call it again.
        continued_ = true;
        auto next = this->Invoke(*selector_, *last_);
        selector_.reset();  // called once: let go of what it holds
        last_.reset();
        if (next) {
            SubscribeInner<U>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), *next);
        }
    }

    void InnerNext(std::uint64_t, const U& value) { this->ForwardNext(value); }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t) { this->ForwardCompleted(); }

private:
    std::optional<F> selector_;
    std::optional<T> last_;
    bool continued_ = false;
};

}  // namespace Detail

template <typename T>
template <typename F>
Observable<Detail::SelectResult<T, F>> Observable<T>::Select(F selector) const {
    using U = Detail::SelectResult<T, F>;
    return Detail::Lift<U, Detail::SelectSink<T, U, F>>(*this, std::move(selector));
}

template <typename T>
template <typename F>
Observable<Detail::StreamResult<F, const T&>> Observable<T>::SelectMany(F selector) const {
    using U = Detail::StreamResult<F, const T&>;
    return Detail::Lift<U, Detail::SelectManySink<T, U, F>>(*this, std::move(selector));
}

template <typename T>
template <typename U>
Observable<U> Observable<T>::SelectMany(Observable<U> next) const {
    // A fixed stream becomes a selector that ignores its value, so each source value subscribes to
    // next again.
    return SelectMany([next = std::move(next)](const T&) { return next; });
}

template <typename T>
template <typename F>
Observable<Detail::StreamResult<F, const T&>> Observable<T>::ContinueWith(F selector) const {
    using U = Detail::StreamResult<F, const T&>;
    return Detail::Lift<U, Detail::ContinueWithSink<T, U, F>>(*this, std::move(selector));
}

template <typename T>
template <typename U>
Observable<U> Observable<T>::ContinueWith(Observable<U> next) const {
    return ContinueWith([next = std::move(next)](const T&) { return next; });
}

template <typename T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

}  // namespace Tovak::Rx
