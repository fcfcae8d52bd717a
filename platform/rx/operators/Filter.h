/*
 * Decides for each value whether it goes on, and for some operators when the stream ends early.
 * Most methods lift a sink that overrides only the notifications it changes; a sink stops early by
 * calling ForwardLast or ForwardCompleted from OnNext. TakeUntil is wired by hand because it has
 * two streams to subscribe. Counts and remembered values live in the sink, so each subscription
 * starts afresh.
 */
#pragma once

// Where, First, FirstOrDefault, Take, TakeUntil, TakeWhile, Skip, DistinctUntilChanged.

#include <optional>

#include "platform/rx/Exceptions.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

// Where (values for which the predicate holds) and TakeWhile (values until the first for which it
// does not, then completion).
template <typename T, typename F, bool UntilFalse>
class PredicateSink final : public Operator<T, T> {
public:
    PredicateSink(Observer<T> downstream, F predicate)
        : Operator<T, T>(std::move(downstream)), predicate_(std::move(predicate)) {}

    void OnNext(const T& value) override {
        if (this->IsDone()) {
            return;
        }
        // There are two questions here: the optional tells whether Invoke gave an answer, and
        // *pass is that answer. Testing pass alone would let through values for which the
        // predicate returned false.
        const std::optional<bool> pass = this->Invoke(predicate_, value);
        if (!pass) {
            return;
        }
        if (*pass) {
            this->ForwardNext(value);
        } else if constexpr (UntilFalse) {
            // The value that failed is not delivered. With x < 3 as predicate, 1, 2, 5, 1 gives 1,
            // 2 and the completion for TakeWhile, which never tests the last 1; Where gives 1, 2,
            // 1.
            this->ForwardCompleted();
        }
    }

private:
    F predicate_;
};

template <typename T>
class FirstSink final : public Operator<T, T> {
public:
    FirstSink(Observer<T> downstream, std::optional<T> fallback)
        : Operator<T, T>(std::move(downstream)), fallback_(std::move(fallback)) {}

    void OnNext(const T& value) override { this->ForwardLast(value); }

    // The first value already ends the stream, so a completion matters only when the source had no
    // values: the fallback is then sent as the single value, or the stream fails.
    void OnCompleted() override {
        if (fallback_) {
            this->ForwardLast(*fallback_);
        } else {
            this->ForwardError(std::make_exception_ptr(EmptySequenceException()));
        }
    }

private:
    // Set for FirstOrDefault and empty for First.
    std::optional<T> fallback_;
};

template <typename T>
class TakeSink final : public Operator<T, T> {
public:
    TakeSink(Observer<T> downstream, int count) : Operator<T, T>(std::move(downstream)), count_(count) {}

    void OnNext(const T& value) override {
        if (this->IsDone()) {
            return;
        }
        // Counted before delivery: a value that arrives re-entrantly during it counts as the next one.
        const int index = ++seen_;
        // With count_ 2 the first value has index 1 and passes, and the second has index 2 and
        // ends the stream. A third that arrives while the second is being delivered has index 3
        // and fits neither branch.
        if (index < count_) {
            this->ForwardNext(value);
        } else if (index == count_) {
            this->ForwardLast(value);
        }
    }

private:
    int count_;
    int seen_ = 0;
};

// Passes the source on while a second stream, heard through the Inner methods, decides when to
// stop. A value from it completes the result and an error fails it, but its completion without a
// value only drops its subscription, and the source runs on.
template <typename T>
class TakeUntilSink final : public Operator<T, T>, public std::enable_shared_from_this<TakeUntilSink<T>> {
public:
    using Operator<T, T>::Operator;

    void OnNext(const T& value) override { this->ForwardNext(value); }

    // A template because the second stream may carry another type; its value is ignored.
    template <typename U>
    void InnerNext(std::uint64_t, const U&) {
        this->ForwardCompleted();
    }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t key) { this->Holder().Drop(key); }
};

template <typename T>
class SkipSink final : public Operator<T, T> {
public:
    SkipSink(Observer<T> downstream, int count) : Operator<T, T>(std::move(downstream)), left_(count) {}

    void OnNext(const T& value) override {
        // A count of zero or less skips nothing, since left_ is then never above 0.
        if (left_ > 0) {
            --left_;
            return;
        }
        this->ForwardNext(value);
    }

private:
    int left_;
};

// Compares only with the last value passed on, not with all earlier ones: 1, 1, 2, 1 gives 1, 2,
// 1. T needs operator==.
template <typename T>
class DistinctUntilChangedSink final : public Operator<T, T> {
public:
    using Operator<T, T>::Operator;

    void OnNext(const T& value) override {
        if (this->IsDone() || (last_ && *last_ == value)) {
            return;
        }
        // Stored before it is forwarded, so an equal value that arrives during the delivery is
        // already recognised as a repeat.
        last_.emplace(value);
        this->ForwardNext(value);
    }

private:
    std::optional<T> last_;
};

}  // namespace Detail

template <typename T>
template <typename F>
Observable<T> Observable<T>::Where(F predicate) const {
    return Detail::Lift<T, Detail::PredicateSink<T, F, false>>(*this, std::move(predicate));
}

template <typename T>
Observable<T> Observable<T>::First() const {
    return Detail::Lift<T, Detail::FirstSink<T>>(*this, std::optional<T>());
}

template <typename T>
template <typename F>
Observable<T> Observable<T>::First(F predicate) const {
    return Where(std::move(predicate)).First();
}

template <typename T>
Observable<T> Observable<T>::FirstOrDefault(T defaultValue) const {
    return Detail::Lift<T, Detail::FirstSink<T>>(*this, std::optional<T>(std::move(defaultValue)));
}

template <typename T>
Observable<T> Observable<T>::Take(int count) const {
    // TakeSink ends the stream when its index, which starts at 1, equals the count, so 0 or less
    // would never match. Such counts give an empty stream, and the source is not subscribed.
    if (count <= 0) {
        return Observable<>::Empty<T>();
    }
    return Detail::Lift<T, Detail::TakeSink<T>>(*this, count);
}

template <typename T>
template <typename U>
Observable<T> Observable<T>::TakeUntil(Observable<U> other) const {
    return Detail::MakeObservable<T>([source = *this, other = std::move(other)](const Observer<T>& observer) {
        auto sink = std::make_shared<Detail::TakeUntilSink<T>>(observer);
        // The other stream first: when it fires at once, the source is never subscribed.
        Detail::SubscribeInner<U>(sink, sink->Holder(), sink->Holder().NewKey(), other);
        if (sink->IsDone()) {
            return sink->Subscription();
        }
        return Detail::RunSink<T>(sink, source);
    });
}

template <typename T>
template <typename F>
Observable<T> Observable<T>::TakeWhile(F predicate) const {
    return Detail::Lift<T, Detail::PredicateSink<T, F, true>>(*this, std::move(predicate));
}

template <typename T>
Observable<T> Observable<T>::Skip(int count) const {
    return Detail::Lift<T, Detail::SkipSink<T>>(*this, count);
}

template <typename T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Detail::Lift<T, Detail::DistinctUntilChangedSink<T>>(*this);
}

}  // namespace Tovak::Rx
