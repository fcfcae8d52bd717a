/*
 * Combines several streams into one through a sink made anew for each subscription, so subscribers
 * share no counters or queues. The sink subscribes the sources in order, gets their notifications
 * back under a key or tuple index, and decides what to forward and when the result ends. The
 * functions at the end collect the sources and build the sink. A sink must be owned by a
 * shared_ptr before it starts, as it hands out shared_from_this. Its own state has no lock, so
 * notifications must not arrive on two threads at once.
 */
#pragma once

// Concat, Merge, Amb, Zip, CombineLatest, WhenAll.

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

// Forwards values from all sources as they arrive, with no buffering, and counts the sources still
// running. The first error ends the whole stream; completion waits for the last source.
template <typename T>
class MergeSink final : public Sink<T>, public std::enable_shared_from_this<MergeSink<T>> {
public:
    using Sink<T>::Sink;

    void Start(const std::vector<Observable<T>>& sources) {
        // Two sources that complete while being subscribed take the count through 3, 2 and 1, and
        // the call after the loop brings it to 0. An empty list starts at 1, so it completes at
        // once.
        active_ = static_cast<int>(sources.size()) + 1;  // the extra one ends when all are subscribed
        for (const auto& source : sources) {
            // An earlier source may have failed, or the subscriber may have left, during its
            // Subscribe; the rest would then run for nobody.
            if (this->IsDone()) {
                return;
            }
            SubscribeInner<T>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), source);
        }
        InnerCompleted(0);
    }

    void InnerNext(std::uint64_t, const T& value) { this->ForwardNext(value); }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t key) {
        this->Holder().Drop(key);
        if (--active_ == 0) {
            this->ForwardCompleted();
        }
    }

private:
    int active_ = 0;
};

// Runs one source at a time: the next is subscribed when the current one completes, so a source
// that never completes holds back the later ones. An error ends the stream and the remaining
// sources are skipped.
template <typename T>
class ConcatSink final : public Sink<T>, public std::enable_shared_from_this<ConcatSink<T>> {
public:
    ConcatSink(Observer<T> downstream, std::vector<Observable<T>> sources)
        : Sink<T>(std::move(downstream)), sources_(std::move(sources)) {}

    void SubscribeNext() {
        // A source that completes during its own Subscribe calls back here while Run is still
        // active. Going through the trampoline keeps a long list of such sources from nesting ever
        // deeper on the stack.
        trampoline_.Run([this] {
            if (this->IsDone()) {
                return;
            }
            if (next_ == sources_.size()) {
                this->ForwardCompleted();
                return;
            }
            // Let go of each source once subscribed: the sink keeps only those still to come.
            const Observable<T> source = std::move(sources_[next_++]);
            SubscribeInner<T>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), source);
        });
    }

    void InnerNext(std::uint64_t, const T& value) { this->ForwardNext(value); }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t key) {
        this->Holder().Drop(key);
        SubscribeNext();
    }

private:
    std::vector<Observable<T>> sources_;
    std::size_t next_ = 0;
    Trampoline trampoline_;
};

// Mirrors the first source to send anything, be it a value, an error or a bare completion. If key
// 2 of three speaks first, keys 1 and 3 are released before that notification goes downstream, and
// anything they still send is ignored.
template <typename T>
class AmbSink final : public Sink<T>, public std::enable_shared_from_this<AmbSink<T>> {
public:
    using Sink<T>::Sink;

    void Start(const std::vector<Observable<T>>& sources) {
        for (const auto& source : sources) {
            if (winner_ != 0 || this->IsDone()) {
                return;
            }
            // Keeps step with NewKey: the source about to be subscribed gets this number as its
            // key.
            ++subscribed_;
            SubscribeInner<T>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), source);
        }
        if (sources.empty()) {
            this->ForwardCompleted();
        }
    }

    void InnerNext(std::uint64_t key, const T& value) {
        if (Wins(key)) {
            this->ForwardNext(value);
        }
    }
    void InnerError(std::uint64_t key, std::exception_ptr error) {
        if (Wins(key)) {
            this->ForwardError(std::move(error));
        }
    }
    void InnerCompleted(std::uint64_t key) {
        if (Wins(key)) {
            this->ForwardCompleted();
        }
    }

private:
    // The first source to notify wins; the others are disposed at that moment.
    bool Wins(std::uint64_t key) {
        if (winner_ == 0) {
            // Recorded before the losers are released, so one that notifies during its release
            // already finds the race decided.
            winner_ = key;
            // Keys run from 1 in subscription order.
            for (std::uint64_t other = 1; other <= subscribed_; ++other) {
                if (other != key) {
                    this->Holder().Release(other);
                }
            }
        }
        return winner_ == key;
    }
    std::uint64_t winner_ = 0;
    std::uint64_t subscribed_ = 0;
};

// Delivers the notifications of the I-th source of a Zip or CombineLatest to its parent.
template <std::size_t I, typename U, typename Parent>
class IndexedObserver final : public IObserver<U> {
public:
    explicit IndexedObserver(std::shared_ptr<Parent> parent) : parent_(std::move(parent)) {}
    void OnNext(const U& value) override { parent_->template Next<I>(value); }
    void OnError(std::exception_ptr error) override { parent_->Error(std::move(error)); }
    void OnCompleted() override { parent_->template Completed<I>(); }

private:
    std::shared_ptr<Parent> parent_;
};

// What Zip and CombineLatest share: subscribing every source with its index.
template <typename Derived, typename... Ts>
class TupleSink : public Sink<std::tuple<Ts...>>, public std::enable_shared_from_this<Derived> {
public:
    explicit TupleSink(Observer<std::tuple<Ts...>> downstream)
        : Sink<std::tuple<Ts...>>(std::move(downstream)) {}

    void Start(const std::tuple<Observable<Ts>...>& sources) {
        StartEach(sources, std::index_sequence_for<Ts...>());
    }
    void Error(std::exception_ptr error) { this->ForwardError(std::move(error)); }

protected:
    static constexpr std::size_t Count = sizeof...(Ts);
    std::array<bool, sizeof...(Ts)> completed_{};

private:
    template <std::size_t... I>
    void StartEach(const std::tuple<Observable<Ts>...>& sources, std::index_sequence<I...>) {
        (StartOne<I>(std::get<I>(sources)), ...);
    }

    template <std::size_t I>
    void StartOne(const auto& source) {
        if (this->IsDone()) {
            return;
        }
        using U = std::tuple_element_t<I, std::tuple<Ts...>>;
        auto observer = std::make_shared<IndexedObserver<I, U, Derived>>(this->shared_from_this());
        this->Holder().Hold(I + 1, source.Subscribe(Observer<U>(observer)));
    }
};

// Matches the sources by position: the n-th values of all sources make the n-th tuple. Each source
// has a queue, without a size limit, for values that wait for their partners.
template <typename... Ts>
class ZipSink final : public TupleSink<ZipSink<Ts...>, Ts...> {
public:
    using TupleSink<ZipSink<Ts...>, Ts...>::TupleSink;

    template <std::size_t I>
    void Next(const std::tuple_element_t<I, std::tuple<Ts...>>& value) {
        if (this->IsDone()) {
            return;
        }
        // Between calls at least one queue is empty, so a new value completes at most one tuple
        // and no loop is needed.
        std::get<I>(queues_).push_back(value);
        if (!AllReady(std::index_sequence_for<Ts...>())) {
            return;
        }
        auto values = PopFronts(std::index_sequence_for<Ts...>());
        // The tuple has left the queues by now, so a value that a subscriber feeds back into a
        // source during this call goes into a later one.
        this->ForwardNext(values);
        // Say A sends 1 and 2 and completes, then B sends x and y: (1, x) leaves 2 in A's queue
        // and the stream goes on; (2, y) empties it, and the stream completes here.
        if (AnyExhausted(std::index_sequence_for<Ts...>())) {
            this->ForwardCompleted();
        }
    }

    // Values still queued can yet be matched, so the stream ends here only if this source's queue
    // is empty; otherwise Next ends it later.
    template <std::size_t I>
    void Completed() {
        this->completed_[I] = true;
        if (std::get<I>(queues_).empty()) {
            this->ForwardCompleted();
        }
    }

private:
    template <std::size_t... I>
    bool AllReady(std::index_sequence<I...>) const {
        return (!std::get<I>(queues_).empty() && ...);
    }
    template <std::size_t... I>
    bool AnyExhausted(std::index_sequence<I...>) const {
        return ((this->completed_[I] && std::get<I>(queues_).empty()) || ...);
    }
    template <std::size_t... I>
    std::tuple<Ts...> PopFronts(std::index_sequence<I...>) {
        std::tuple<Ts...> values(std::move(std::get<I>(queues_).front())...);
        (std::get<I>(queues_).pop_front(), ...);
        return values;
    }

    std::tuple<std::deque<Ts>...> queues_;
};

// Sends nothing until each source has a value, then one tuple for every further value. If A sends
// 1 and 2 before B sends x and y, the result is (2, x) and (2, y); the 1 is overwritten and never
// seen.
template <typename... Ts>
class CombineLatestSink final : public TupleSink<CombineLatestSink<Ts...>, Ts...> {
public:
    using TupleSink<CombineLatestSink<Ts...>, Ts...>::TupleSink;

    template <std::size_t I>
    void Next(const std::tuple_element_t<I, std::tuple<Ts...>>& value) {
        if (this->IsDone()) {
            return;
        }
        std::get<I>(latest_).emplace(value);
        if (AllHave(std::index_sequence_for<Ts...>())) {
            this->ForwardNext(Values(std::index_sequence_for<Ts...>()));
        }
    }

    // A source that ended with a value stays in later tuples with its last one, so the stream goes
    // on until all have ended.
    template <std::size_t I>
    void Completed() {
        this->completed_[I] = true;
        // A source that ended without a value leaves nothing to combine.
        if (!std::get<I>(latest_).has_value() ||
            std::all_of(this->completed_.begin(), this->completed_.end(), [](bool done) { return done; })) {
            this->ForwardCompleted();
        }
    }

private:
    template <std::size_t... I>
    bool AllHave(std::index_sequence<I...>) const {
        return (std::get<I>(latest_).has_value() && ...);
    }
    template <std::size_t... I>
    std::tuple<Ts...> Values(std::index_sequence<I...>) const {
        return std::tuple<Ts...>(*std::get<I>(latest_)...);
    }

    std::tuple<std::optional<Ts>...> latest_;
};

// Keeps the last value of each source and sends them as one list when all have completed. The list
// follows the order of the sources, whichever completes first.
template <typename T>
class WhenAllSink final : public Sink<std::vector<T>>, public std::enable_shared_from_this<WhenAllSink<T>> {
public:
    // The count must match the list given to Start: it sizes the slots and says how many
    // completions to wait for. As it is fixed in advance, a source that completes before later
    // ones are subscribed can't end the stream early.
    WhenAllSink(Observer<std::vector<T>> downstream, std::size_t count)
        : Sink<std::vector<T>>(std::move(downstream)), last_(count) {}

    void Start(const std::vector<Observable<T>>& sources) {
        for (const auto& source : sources) {
            if (this->IsDone()) {
                return;
            }
            SubscribeInner<T>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), source);
        }
    }

    // Keys run from 1 in subscription order, so key 3 writes slot 2, replacing that source's
    // earlier value.
    void InnerNext(std::uint64_t key, const T& value) { last_[key - 1].emplace(value); }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t key) {
        this->Holder().Drop(key);
        if (++completed_ < last_.size()) {
            return;
        }
        std::vector<T> values;
        values.reserve(last_.size());
        for (auto& value : last_) {
            if (!value) {
                // A source ended without a value: there is no list to give.
                this->ForwardCompleted();
                return;
            }
            values.push_back(std::move(*value));
        }
        this->ForwardLast(values);
    }

private:
    std::vector<std::optional<T>> last_;
    std::size_t completed_ = 0;
};

// For signals only the completions matter: values are ignored, and a source that ends without one
// counts like any other, unlike in WhenAllSink.
class WhenAllUnitSink final : public Sink<Unit>, public std::enable_shared_from_this<WhenAllUnitSink> {
public:
    WhenAllUnitSink(Observer<Unit> downstream, std::size_t count)
        : Sink<Unit>(std::move(downstream)), left_(count) {}

    void Start(const std::vector<Observable<Unit>>& sources) {
        for (const auto& source : sources) {
            if (IsDone()) {
                return;
            }
            SubscribeInner<Unit>(shared_from_this(), Holder(), Holder().NewKey(), source);
        }
    }

    void InnerNext(std::uint64_t, const Unit&) {}
    void InnerError(std::uint64_t, std::exception_ptr error) { ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t key) {
        Holder().Drop(key);
        if (--left_ == 0) {
            ForwardLast(Unit{});
        }
    }

private:
    std::size_t left_;
};

// For sinks that need only the observer to be built. The captured sources serve every
// subscription, so Start reads them and must not consume them.
template <typename TSink, typename T>
Observable<T> StartingSink(auto sources) {
    return MakeObservable<T>([sources = std::move(sources)](const Observer<T>& observer) {
        auto sink = std::make_shared<TSink>(observer);
        sink->Start(sources);
        return sink->Subscription();
    });
}

}  // namespace Detail

template <typename T>
Observable<T> Observable<void>::Merge(std::vector<Observable<T>> sources) {
    return Detail::StartingSink<Detail::MergeSink<T>, T>(std::move(sources));
}

template <typename T, typename... More>
Observable<T> Observable<void>::Merge(const Observable<T>& first, const More&... more) {
    return Merge(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

template <typename T>
Observable<T> Observable<void>::Concat(std::vector<Observable<T>> sources) {
    return Detail::MakeObservable<T>([sources = std::move(sources)](const Observer<T>& observer) {
        // The sink gets its own copy of the list because it moves sources out as it goes; the
        // captured list stays whole for the next subscriber.
        auto sink = std::make_shared<Detail::ConcatSink<T>>(observer, sources);
        sink->SubscribeNext();
        return sink->Subscription();
    });
}

template <typename T, typename... More>
Observable<T> Observable<void>::Concat(const Observable<T>& first, const More&... more) {
    return Concat(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

template <typename T>
Observable<T> Observable<void>::Amb(std::vector<Observable<T>> sources) {
    return Detail::StartingSink<Detail::AmbSink<T>, T>(std::move(sources));
}

template <typename T, typename... More>
Observable<T> Observable<void>::Amb(const Observable<T>& first, const More&... more) {
    return Amb(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

template <typename... Ts>
Observable<std::tuple<Ts...>> Observable<void>::Zip(Observable<Ts>... sources) {
    return Detail::StartingSink<Detail::ZipSink<Ts...>, std::tuple<Ts...>>(
        std::make_tuple(std::move(sources)...));
}

template <typename... Ts>
Observable<std::tuple<Ts...>> Observable<void>::CombineLatest(Observable<Ts>... sources) {
    return Detail::StartingSink<Detail::CombineLatestSink<Ts...>, std::tuple<Ts...>>(
        std::make_tuple(std::move(sources)...));
}

template <typename T>
Observable<std::vector<T>> Observable<void>::WhenAll(std::vector<Observable<T>> sources) {
    // With no sources no completion would ever arrive to send the list, so the empty list is
    // returned here.
    if (sources.empty()) {
        return Return(std::vector<T>());
    }
    return Detail::MakeObservable<std::vector<T>>(
        [sources = std::move(sources)](const Observer<std::vector<T>>& observer) {
            auto sink = std::make_shared<Detail::WhenAllSink<T>>(observer, sources.size());
            sink->Start(sources);
            return sink->Subscription();
        });
}

// Chosen over the template for a list of Unit streams, as overload resolution prefers the plain
// function when both match equally.
inline Observable<Unit> Observable<void>::WhenAll(std::vector<Observable<Unit>> sources) {
    if (sources.empty()) {
        return ReturnUnit();
    }
    return Detail::MakeObservable<Unit>([sources = std::move(sources)](const Observer<Unit>& observer) {
        auto sink = std::make_shared<Detail::WhenAllUnitSink>(observer, sources.size());
        sink->Start(sources);
        return sink->Subscription();
    });
}

template <typename T, typename... More>
auto Observable<void>::WhenAll(const Observable<T>& first, const More&... more) {
    return WhenAll(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

template <typename T>
Observable<T> Observable<T>::Concat(Observable<T> next) const {
    return Observable<>::Concat(std::vector<Observable<T>>{*this, std::move(next)});
}

template <typename T>
Observable<T> Observable<T>::Merge(Observable<T> other) const {
    return Observable<>::Merge(std::vector<Observable<T>>{*this, std::move(other)});
}

template <typename T>
Observable<T> Observable<T>::Amb(Observable<T> other) const {
    return Observable<>::Amb(std::vector<Observable<T>>{*this, std::move(other)});
}

template <typename T>
template <typename U, typename F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> Observable<T>::Zip(Observable<U> other,
                                                                                          F selector) const {
    // The selector gets the tuple as separate arguments: (a, b) becomes selector(a, b). The lambda
    // is mutable so that a selector with changing state can be called.
    return Observable<>::Zip(*this, std::move(other))
        .Select([selector = std::move(selector)](const std::tuple<T, U>& values) mutable {
            return std::apply(selector, values);
        });
}

template <typename T>
template <typename U, typename F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> Observable<T>::CombineLatest(
    Observable<U> other, F selector) const {
    return Observable<>::CombineLatest(*this, std::move(other))
        .Select([selector = std::move(selector)](const std::tuple<T, U>& values) mutable {
            return std::apply(selector, values);
        });
}

}  // namespace Tovak::Rx
